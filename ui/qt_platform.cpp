// Placeholder until the services are built.
#include "qt_platform.h"

QtPlatform::QtPlatform(std::uint64_t seed) : random_(seed) {}
int QtPlatform::Random(int n) { return random_.Random(n); }
void QtPlatform::ShowMessage(const std::string&) {}
void QtPlatform::SetTooltipsEnabled(bool) {}
void QtPlatform::ShowHelp() {}
void QtPlatform::Terminate() {}
