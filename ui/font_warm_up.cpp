// Qt's GUI library brings fontconfig in; its start is looked up there, so the program neither
// links nor needs the headers of fontconfig itself. Where there is none, there is nothing to start.
#include "font_warm_up.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define PILVO_HAS_DLSYM 1
#endif

namespace {

using FcInitFunction = int (*)();

FcInitFunction fontconfigInit() {
#ifdef PILVO_HAS_DLSYM
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
#else
    return nullptr;
#endif
}

}  // namespace

FontWarmUp::FontWarmUp() {
    if (const FcInitFunction init = fontconfigInit()) thread_ = std::thread(init);
}

void FontWarmUp::finish() {
    if (thread_.joinable()) thread_.join();
}
