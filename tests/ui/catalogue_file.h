// A compiled catalogue read from a file and used for every text from then on; false when the file
// cannot be read or is no catalogue.
#pragma once

#include <QFile>
#include <string_view>

#include "messages.h"

namespace pilvo::testing {

inline bool useCatalogueFile(const QString& path) {
    QFile mo(path);
    if (!mo.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = mo.readAll();
    auto messages = Messages::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!messages) return false;
    useMessages(std::move(messages));
    return true;
}

}  // namespace pilvo::testing
