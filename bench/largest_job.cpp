/*
 * Builds the XML of a benchmark job purely from text templates, so the same count gives the same
 * bytes each time. LargestJob walks the table of kinds, opens one list element for each and has
 * Item fill that kind's template for the numbers from 1 up to the count. Item puts in the number
 * and the length, then adds a material element to the kinds that take one. A count of 0 leaves the
 * lists in place but empty.
 */
#include "largest_job.h"

#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"

namespace bench {
namespace {

// The pieces are joined without a separator, so the space that opens the second one keeps the
// attributes apart.
constexpr std::string_view Masonry =
    R"(art="1" nameGrp="Kalksandstein" nameKlasse="12" nameMrt="NM IIa" fk="6.0" fvk0="0.18")"
    R"( fbtcal="0.48" E="5700" nameStahl="B500" fkStahl="500")";
constexpr std::string_view Concrete =
    R"(art="0" nameBeton="C20/25" fkBeton="20" nameStahl="B500" fkStahl="500")";

struct Kind {
    std::string_view tag;
    std::string_view keys;  ///< # is the item's number, $ a length that grows with it
};

constexpr Kind Kinds[] = {
    {"woel", R"(lfw="#" b="24" lw="$" la="0.2" gamma_w="18" putz="0.25" me="1" egk="12" eqk="6")"
             R"( ye="0.9" xe="0.3" md="1" agk="14" aqk="5" yd="0.5" mp="1" mg="1")"},
    {"stur",
     R"(lns="#" b="0.24" d="0.365" h="0.32" lw="$" la="0.2" mg="1" nrw="#" gw="25" mit="1")"},
    {"flas", R"(lns="#" b="0.24" d="0.5" h="0.46" lw="$" la="0.15" ggk="6" gqk="2" mit="1")"},
    {"riba", R"(lnr="#" b="0.24" d="0.24" h="0.2" lw="$" la="0.24" q="0.65" bh="1.4" vlg="20")"
             R"( vlq="6" kra="1" mit="1")"},
    {"bema",
     R"(lfb="#" b="$" d="0.24" h="0.19" ng="-20" mg="5" mq="3" qg="8" qq="4" kb="1" ks="1")"},
    {"pres", R"(lnp="#" dw="0.24" hw="2.75" gamma_w="18" bl="0.2" ll="0.2" a1="$" paufg="150")"
             R"( paufq="60" plg="10" plq="4" lri="1" ausg_gfx="1")"},
    {"tfpr", R"(ltp="#" dw="0.24" al="$" bl="0.12" ll="0.2" paufg="30" paufq="15")"}};

std::string Item(const Kind& kind, int number) {
    std::string keys = platform::ReplaceAll(kind.keys, "#", std::to_string(number));
    // Item 1 gets 1.08 and item 20 gets 2.60. Two decimals are enough to keep steps of 0.08
    // distinct.
    keys = platform::ReplaceAll(keys, "$", platform::Fixed(1.0 + 0.08 * number, 2));
    std::string item = "<gruppe name=\"Position " + std::to_string(number) +
                       R"(" gamma_g="1.35" gamma_q="1.5" )" + keys + ">";
    if (kind.tag != "woel") {
        // Of the supports and tie beams tagged stur and riba, even numbers are concrete and odd
        // ones masonry; the other kinds with a material are always masonry.
        const bool concrete = number % 2 == 0 && (kind.tag == "stur" || kind.tag == "riba");
        item.append("<mateEC ").append(concrete ? Concrete : Masonry).append("/>");
    }
    return item + "</gruppe>\n";
}

}  // namespace

std::string LargestJob(int items) {
    std::string xml = R"(<job progname="KELD" modulename="M5" version="1.0">
<info norm="36" laendercode="1" bModularisieren="1" progDesc="Mauerwerksnachweise"/>
<input nPage="1" freeText="Größter Auftrag">)";
    for (const Kind& kind : Kinds) {
        xml.append("<").append(kind.tag).append(">\n");
        for (int number = 1; number <= items; ++number) xml += Item(kind, number);
        xml.append("</").append(kind.tag).append(">\n");
    }
    return xml + "</input></job>\n";
}

}  // namespace bench
