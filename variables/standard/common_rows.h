// Texts that several HART code tables share.
#ifndef TORVELIN_VARIABLES_STANDARD_COMMON_ROWS_H_
#define TORVELIN_VARIABLES_STANDARD_COMMON_ROWS_H_

#include <string_view>

namespace torvelin {

// Codes 250 to 253 carry the four special texts shared by the common tables
// ("Not used", "None", "Unknown", "Spcl"); they have no help text.
inline constexpr std::string_view kNotUsedText =
    "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
inline constexpr std::string_view kNoneText = "None|fr|Néant|de|Kein|kt|nasi";
inline constexpr std::string_view kUnknownText =
    "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
inline constexpr std::string_view kSpecialText =
    "Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_STANDARD_COMMON_ROWS_H_
