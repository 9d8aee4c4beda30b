/*
 * Joins the parts of a saved key as plain text, so prefName "A1" with 2 and "A" with 12 give one
 * key.
 */
#include "staff/HelperKeys.h"

namespace sf {

std::string HelperKeys::Station(std::string_view prefName, int srNo, std::string_view suffix) {
    std::string key(prefName);
    key += std::to_string(srNo);
    key += suffix;
    return key;
}

std::string HelperKeys::CapacityVal(int srNo) {
    return std::to_string(srNo) + "CapacityVal";
}

std::string HelperKeys::SpeedVal(int srNo) {
    return std::to_string(srNo) + "SpeedVal";
}

}  // namespace sf
