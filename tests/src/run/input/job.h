#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/host/qor.h"
#include "platform/text.h"
#include "run/input/eingabe.h"
#include "support/session.h"

namespace tolmar::test {

/// An element with the keys of "a=1 b=2 ...". Of two values for one key the later one holds, so a
/// case is written as a standard item followed by what differs.
inline std::string Element(const std::string& tag, std::string_view keys,
                           const std::string& children = {}) {
    std::map<std::string_view, std::string_view> values;
    for (const std::string_view pair : platform::Split(keys, ' ')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            values[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
    }
    std::string xml = "<" + tag;
    for (const auto& [key, value] : values) {
        xml += " " + std::string(key) + "=\"" + std::string(value) + "\"";
    }
    return xml + ">" + children + "</" + tag + ">";
}

/// An item with the usual partial factors, unless its keys give others: without them the reader
/// refuses it.
inline std::string Item(std::string_view keys, std::string_view mate = {},
                        std::string_view mate2 = {}) {
    return Element("gruppe", "gamma_g=1.35 gamma_q=1.5 " + std::string(keys),
                   Element("mateEC", mate) + Element("mateEC2", mate2));
}

inline std::string Kind(const std::string& tag, const std::string& items) {
    return Element(tag, "", items);
}

/// A document, read into an input store.
struct ReadJob {
    explicit ReadJob(std::string_view xml) : session(xml) { eingabe.ReadDocument(); }

    support::Session session;
    C1QOR qor{"", "", session.document.Handle(), nullptr, false, true};
    C1Eingabe eingabe{qor};
};

}  // namespace tolmar::test
