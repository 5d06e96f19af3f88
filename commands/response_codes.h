// The HART response codes the commands of this device list, each with its
// class and its meaning. A code keeps its class and text in every command
// that lists it, but for 8, 9 and 14, whose meaning depends on the command:
// each of their variants has a name of its own here.
//
// A description is the English text, untagged, then the French, German and
// romanised Japanese sections; the few English-only variants have no
// further section.
#ifndef TORVELIN_COMMANDS_RESPONSE_CODES_H_
#define TORVELIN_COMMANDS_RESPONSE_CODES_H_

#include "commands/command_def.h"

namespace torvelin::response_codes {

inline constexpr ResponseCodeDef kNoSpecificError{
    0, DDResponseCodeType::SUCCESS,
    "No specific error"
    "|fr|Pas d'erreur spécifique"
    "|de|Kein spez.Fehler"
    "|kt|tokuteino era-ha arimasenn"};

inline constexpr ResponseCodeDef kInvalidSelection{
    2, DDResponseCodeType::DATA_ENTRY_ERROR,
    "Invalid selection"
    "|fr|Mauvaise sélection"
    "|de|Ungültige Wahl"
    "|kt|mukouna senntakudesu"};

inline constexpr ResponseCodeDef kValueTooHigh{
    3, DDResponseCodeType::DATA_ENTRY_ERROR,
    "Value was too high"
    "|fr|Val trop haute"
    "|de|Wert war zu hoch"
    "|kt|suutiga takasugimasu"};

inline constexpr ResponseCodeDef kValueTooLow{
    4, DDResponseCodeType::DATA_ENTRY_ERROR,
    "Value was too low"
    "|fr|Val trop basse"
    "|de|Wert w.z.niedrig"
    "|kt|suutiga hikusugimasu"};

inline constexpr ResponseCodeDef kTooFewDataBytes{
    5, DDResponseCodeType::MISC_ERROR,
    "Too few data bytes received"
    "|fr|Trop peu d'octets reçus"
    "|de|Zu wenig Datenbytes empfang"
    "|kt|tadasiku tuusinnsaremasenndesita"};

inline constexpr ResponseCodeDef kDeviceSpecificError{
    6, DDResponseCodeType::MISC_ERROR,
    "Field device specific error"
    "|fr|Erreur spécifique instrument"
    "|de|Feldgeräte-spez.Fehler"
    "|kt|fwi-rudodebaisu era-"};

inline constexpr ResponseCodeDef kWriteProtectMode{
    7, DDResponseCodeType::MODE_ERROR,
    "In write protect mode"
    "|fr|En mode protection d'écriture"
    "|de|Schreibschutz aktiv"
    "|kt|kakikomikinnsi mo-do"};

// Code 8 of the process-value reads (commands 1, 2 and 3).
inline constexpr ResponseCodeDef kUpdateFail{
    8, DDResponseCodeType::MISC_WARNING,
    "Update fail"
    "|fr|La mise à jour a échoué"
    "|de|Fehlerbehebung"
    "|kt|altupude-toni siltupaisimasita"};

// Code 8 of the additional status read (command 48).
inline constexpr ResponseCodeDef kUpdateInProgress{
    8, DDResponseCodeType::MISC_WARNING,
    "Update In progress"
    "|fr|Mise à jour en cours"
    "|de|Aktualis.in Arbeit"
    "|kt|altupude-to ziltukoutyuudesu"};

// Code 8 of the damping write (command 34).
inline constexpr ResponseCodeDef kSetToNearestValue{
    8, DDResponseCodeType::DATA_ENTRY_WARNING,
    "Set to nearest possible value"
    "|fr|Prend la plus proche val possible"
    "|de|Auf nächstmögl.Wert gesetzt"
    "|kt|tikai ataini seltutosimasu"};

// Code 8 of the device's own indexed write (command 175): another class,
// English only.
inline constexpr ResponseCodeDef kSetToNearestValueEnglishOnly{
    8, DDResponseCodeType::MISC_WARNING, "Set to nearest possible value"};

inline constexpr ResponseCodeDef kAppliedProcessTooHigh{
    9, DDResponseCodeType::PROCESS_ERROR,
    "Applied process too high"
    "|fr|Entrée appliquée trop haute"
    "|de|Anwendungsprozeß zu hoch"
    "|kt|nyuuryokutiga takasugimasu"};

// Code 9 of the device's own indexed write (command 175), English only.
inline constexpr ResponseCodeDef kInvalidValueSelection{
    9, DDResponseCodeType::DATA_ENTRY_ERROR, "Invalid value selection"};

inline constexpr ResponseCodeDef kAppliedProcessTooLow{
    10, DDResponseCodeType::PROCESS_ERROR,
    "Applied process too low"
    "|fr|Entrée appliquée trop basse"
    "|de|Anwendungsprozeß z.tief"
    "|kt|nyuuryokutiga hikusugimasu"};

inline constexpr ResponseCodeDef kMultidropMode{
    11, DDResponseCodeType::MODE_ERROR,
    "In multidrop mode"
    "|fr|En mode multipoint"
    "|de|Multikommunikat."
    "|kt|marutidoroltupu mo-doni naltuteimasu"};

// Code 14 of the upper range value set (command 36).
inline constexpr ResponseCodeDef kSpanTooSmall{
    14, DDResponseCodeType::DATA_ENTRY_WARNING,
    "Span too small"
    "|fr|Etendue de mesure réglée trop petite"
    "|de|Meßsp.zu klein"
    "|kt|supannwo hirogetekudasai"};

// Code 14 of the lower range value set (command 37).
inline constexpr ResponseCodeDef kUpperRangePushedOverLimit{
    14, DDResponseCodeType::DATA_ENTRY_WARNING,
    "New lower range value pushed upper range value over upper sensor limit"
    "|fr|La nouv valeur basse éch repousse la valeur haute éch au-delà du maxi de gamme"
    "|de|Neuer Meßanfang hat Meßende über die obere Meßbereichsgrenze geschoben"
    "|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita"};

inline constexpr ResponseCodeDef kAccessRestricted{
    16, DDResponseCodeType::MODE_ERROR,
    "Access restricted"
    "|fr|Accès limité"
    "|de|Zugriff eingeschr"
    "|kt|siyouseigennsareteimasu"};

// The lists that several commands share, in ascending code order.
inline constexpr ResponseCodeDef kBasicCodes[] = {
    kNoSpecificError, kDeviceSpecificError, kAccessRestricted};
inline constexpr ResponseCodeDef kSelectionWriteCodes[] = {
    kNoSpecificError,     kInvalidSelection, kTooFewDataBytes,
    kDeviceSpecificError, kWriteProtectMode, kAccessRestricted};

}  // namespace torvelin::response_codes

#endif  // TORVELIN_COMMANDS_RESPONSE_CODES_H_
