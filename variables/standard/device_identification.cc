// The transmitter's own identification and HART-address parameters: the
// revisions, serial numbers, order code, tags and texts, the manufacturer,
// the configuration counter, the preambles and the polling address. Each is a
// device parameter reached through the indexed parameter access; none reads
// another variable, so every attribute is constant.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// A single row, so value 17 is the only manufacturer with a text; row 17 of
// company_identification_code has the same name plus a "|kt|" section.
constexpr EnumRow kManufacturerIdRows[] = {
    {.value = 17, .description = "Quillmar"},
};

// The variables of class DEVICE set their class flag before their label
// ("clht"); the others give the label first.
constexpr VariableDef kVariables[] = {
    {.name = "parDeviceOrderCode",
     .label = "|en|DEVICE DESIGN.|de|GERÄTEBEZEICHNG|fr|DÉSIGN. APPAREIL"
              "|it|DENOM. APPARECC.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 16},
     .order = "clht"},
    {.name = "parDeviceType",
     .label = "|en|DEVICE TYPE|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = UNSIGNED, .size = 2, .display = " 4d", .edit = "4d"},
     .order = "clht"},
    {.name = "parConfigurationCounter",
     .label = "|en|CONFIG RECORDER|de|KONFIG ZÄHLER|fr|CONFIG. COMPTEUR"
              "|it|NUMERI DI CONFIG",
     .classes = {CLASS_0, DYNAMIC},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = UNSIGNED, .size = 2, .display = "4d", .edit = "4d"}},
    {.name = "parDeviceSerialNumber",
     .label = "|en|DEVICE SERIAL No|de|SERIENNR TRANSM.|fr|N°SÉRIE TRANSMET"
              "|it|N. SERIE TRASM.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 8},
     .order = "clht"},
    {.name = "parElectronicSerialNumber",
     .label = "|en|ELECTR.SERIAL No|de|SERIENNR ELEKTR.|fr|N°SÉRIE ÉLECTRON"
              "|it|N. SERIE. ELETT.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 8},
     .order = "clht"},
    {.name = "parSensorSerialNumber",
     .label = "|en|SENSOR SER. No.|de|SERIENNR SENSOR|fr|N° SÉRIE CELLULE"
              "|it|N. SERIE SENS.",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 16},
     .order = "clht"},
    {.name = "parSensorHardwareRevision",
     .label = "|en|SENS H/WARE REV|de|SENSOR HW REV.|fr|REVIS.HW.CELLULE"
              "|it|REV. HW SENSORE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .display = "4d", .edit = "4d"},
     .order = "clht"},
    {.name = "parDeviceRevision",
     .label = "|en|DEVICE REVISION|de|DEVICE REVISION|fr|REVIS. APPAREIL"
              "|it|REV. DISPOSITIVO",
     .classes = {CLASS_1, CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .display = "4d"}},
    {.name = "parLongTag",
     .label = "|en|LONG TAG NUMBER|de|MESSSTELLE LANG|fr|N° REPÈRE ÉTENDU"
              "|it|DEFINIZ. MISURA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = ASCII, .size = 32}},
    {.name = "parPollingAddress",
     .label = "|en|BUS ADDRESS|de|BUS ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = UNSIGNED,
              .size = 1,
              .display = "2d",
              .min = I16(0),
              .max = I16(15)}},
    {.name = "parNrOfPreambles",
     .label = "|en|PREAMBLE NUMBER|de|ANZAHL PRÄAMBEL|fr|NBRE PREAMBULES"
              "|it|NUM. PREAMBOLI",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = UNSIGNED,
              .size = 1,
              .display = "2d",
              .min = I16(2),
              .max = I16(20)}},
    {.name = "parTag",
     .label = "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE"
              "|it|DEFINIZ. MISURA",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 8}},
    {.name = "parDescriptor",
     .label = "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP."
              "|it|DESCR PUNTI DI M",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 16}},
    {.name = "parMessage",
     .label = "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART"
              "|it|TRASM. DATI HART",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 32}},
    // The device keeps its date as text, not as a HART date.
    {.name = "parDate",
     .label = "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 8}},
    {.name = "parDeviceManufacturerId",
     .label = "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT"
              "|it|NUM.DI FABBR.",
     .classes = {CLASS_2},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = ENUMERATED, .size = 2, .rows = kManufacturerIdRows}},
    {.name = "parSoftwareRevision",
     .label = "|en|SOFTWARE VERSION|de|SOFTWARE VERSION|fr|VERSION SOFTWARE"
              "|it|VERS. SOFTWARE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 8},
     .order = "clht"},
    {.name = "parHardwareRevision",
     .label = "|en|HARDWARE REV.|de|HARDWARE REV.|fr|VERSION HARDWARE"
              "|it|REV. HARDWARE",
     .classes = {DEVICE},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = PACKED_ASCII, .size = 8},
     .order = "clht"},
};

}  // namespace

// Returns a view of the constant table, which lasts for the whole program, so the span never
// dangles; entries keep their listed order.
std::span<const VariableDef> DeviceIdentificationVariables() {
  return kVariables;
}

}  // namespace torvelin
