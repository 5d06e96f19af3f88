// The HART common code tables held as enumerations of their own: materials,
// transfer functions, alarm selections, write protection, burst control,
// physical layers, operating modes, analog output numbers, field-device
// flags and special device-type codes. Each is a one-byte enumeration of the
// LOCAL class with no label, help or handling; its rows are library texts
// (untagged English, then French, German and Japanese where present).
//
// Some device variables copy rows from these tables at request time
// (write_protect, physical_signaling_code, output_transfer_function and the
// bits of device_flags), so the values and descriptions here are also what
// those variables show.
#include "variables/catalog.h"
#include "variables/standard/common_rows.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;

// Values 0 to 28, 30 to 37, 234 to 237 and 239 name materials. Values 29 and 238 have no row, so
// those values find no description. The last four rows, 250 to 253, use the shared not-used, none,
// unknown and special texts from common_rows.h and carry no help. Descriptions are short and help
// holds the longer form: row 1 is described as "304 SST", with help "304 Stainless Steel".
// Languages vary by row: rows 3, 4, 7 and 8 lack French descriptions, rows 31 to 33 have only
// English and kt, rows 234 and 235 are English only, and row 27's help has no kt part.
constexpr EnumRow kMaterialCodeRows[] = {
    {.value = 0,
     .description = "Carbon Steel"
                    "|fr|Acier carbone"
                    "|de|Stahl"
                    "|kt|ka-bonn suti-ru",
     .help = "Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
    {.value = 1,
     .description = "304 SST|fr|Inox 304|de|Edelstahl 304|kt|304 .b.SST.e.",
     .help = "304 Stainless Steel|de|Edelstahl 304|kt|304 sutennresu suti-ru"},
    {.value = 2,
     .description = "316 SST|fr|Inox 316|de|Edelstahl 316|kt|316 .b.SST.e.",
     .help = "316 Stainless Steel"
             "|de|Edelst. 316, 1.4401"
             "|kt|316 sutennresu suti-ru"},
    {.value = 3,
     .description = "Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.",
     .help = "Hastelloy C|kt|hasuteroi .b.C.e."},
    {.value = 4,
     .description = "Monel|de|Monel|kt|moneru",
     .help = "Monel|kt|moneru"},
    {.value = 5,
     .description = "Tantalum|fr|Tantale|de|Tantal|kt|tanntaru",
     .help = "Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"},
    {.value = 6,
     .description = "Titanium|fr|Titane|de|Titan|kt|titann",
     .help = "Titanium|fr|Titane|de|Titan|kt|titann"},
    {.value = 7,
     .description = "Pt-Ir|de|Pt-Ir|kt|haltukinn irizyuumu",
     .help = "Platinum-Iridium"
             "|fr|Platine-iridium"
             "|de|Platin-Iridium"
             "|kt|haltukinn-irizyuumu"},
    {.value = 8,
     .description = "Alloy 20|de|Alloy 20|kt|aroi 20",
     .help = "Alloy 20|kt|aroi 20"},
    {.value = 9,
     .description = "Co-Cr-Ni|de|Ko-Cr-Ni|kt|.b.Co-Cr-Ni.e.",
     .help = "Cobalt-Chromium-Nickel"
             "|fr|Cobalt-chrome-nickel"
             "|de|Kobalt-Chrom-Nickel"
             "|kt|kobaruto-kuromu-niltukeru"},
    {.value = 10,
     .description = "PTFE|de|PTFE|kt|.b.PTFE.e.",
     .help = "PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)"},
    {.value = 11,
     .description = "Viton|de|Viton|kt|baitonn",
     .help = "Viton|kt|baitonn"},
    {.value = 12,
     .description = "Buna-N|de|Buna-N|kt|buna-.b.N.e.",
     .help = "Buna-N|kt|buna-.b.N.e."},
    {.value = 13,
     .description = "Ethyl-Prop"
                    "|fr|Ethyl-prop"
                    "|de|Ethyl-Prop"
                    "|kt|etirenn puropirenn",
     .help = "Ethyl-Prop|fr|Ethylène-propylène|kt|etirenn-puropirenn"},
    {.value = 14,
     .description = "Urethane|fr|Uréthanne|de|Urethan|kt|uretann",
     .help = "Urethane|fr|Uréthanne|de|Urethan|kt|uretann"},
    {.value = 15,
     .description = "Gold monel"
                    "|fr|Or Monel"
                    "|de|Gold Monel"
                    "|kt|kinnmeltuki moneru",
     .help = "Gold monel alloy"
             "|fr|Alliage or Monel"
             "|de|Gold Monel Legierung"
             "|kt|kinn moneru aroi"},
    {.value = 16,
     .description = "Tefzel|de|Tefzel|kt|tehuzeru",
     .help = "Tefzel|kt|tehuzeru"},
    {.value = 17,
     .description = "Ryton|de|Ryton|kt|raitonn",
     .help = "Ryton|kt|raitonn"},
    {.value = 18,
     .description = "Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku",
     .help = "Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku"},
    {.value = 19,
     .description = "316L SST"
                    "|fr|Acier fin 316L 1.4404"
                    "|de|Edelstahl 316L 1.4404"
                    "|kt|316.b.L SST.e.",
     .help = "316L Stainless Steel"
             "|fr|Acier inoxydable 316L"
             "|de|Edelst. 316L 1.4404"
             "|kt|316.b.L .e.sutennresu suti-ru"},
    {.value = 20,
     .description = "PVC|de|PVC|kt|.b.PVC.e.",
     .help = "PVC|kt|.b.PVC.e."},
    {.value = 21,
     .description = "Nitrile Rubber"
                    "|fr|Caoutchouc nitrile"
                    "|de|Nitrile Gummi"
                    "|kt|nitoriru gomu",
     .help = "Nitrile Rubber"
             "|fr|Caoutchouc nitrile"
             "|de|Nitril Gummi"
             "|kt|nitoriru gomu"},
    {.value = 22,
     .description = "Kalrez|de|Kalrez|kt|karureltutu",
     .help = "Kalrez|kt|karureltutu"},
    {.value = 23,
     .description = "Inconel|de|Inconel|kt|innkoneru",
     .help = "Inconel|kt|innkoneru"},
    {.value = 24,
     .description = "Kynar|de|Kynar|kt|kaina-",
     .help = "Kynar|kt|kaina-"},
    {.value = 25,
     .description = "Al|de|Al|kt|aruminiumu",
     .help = "Aluminum|fr|Aluminium|de|Aluminium|kt|aruminiumu"},
    {.value = 26,
     .description = "Nickel|de|Nickel|kt|niltukeru",
     .help = "Nickel|kt|niltukeru"},
    {.value = 27,
     .description = "FEP|de|FEP|kt|.b.FEP.e.",
     .help = "Perfluoraethylenpropylene."
             "|fr|Poly(éthylène/propylène) perfluoré."
             "|de|Perfluoräthylenpropylen."},
    {.value = 28,
     .description = "316 SST Ti|fr|Inox 316 Ti|de|1.4571|kt|316 .b.SST Ti.e.",
     .help = "316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan."
             "|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%."
             "|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän."
             "|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"},
    {.value = 30,
     .description = "Hast-C276|de|Hast-C276|kt|hasuteroi-.b.C276.e.",
     .help = "Hastelloy C 276|kt|hasuteroi .b.C 276.e."},
    {.value = 31,
     .description = "4401|kt|4401",
     .help = "4401- Material that may be referenced by Klinger compound No. C4401"
             "|fr|4401 Matériau pouvant être référencé par Klinger compound No. C4401"
             "|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf"
             "|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
    {.value = 32,
     .description = "Thermotork|kt|sa-moto-ku",
     .help = "Thermotork- Material trademarked by Armstrong World Industries Inc."
             "|fr|Thermotork - matériau de marque déposée Armstrong World Industries Inc."
             "|de|Thermotork - Material mit Warenzeichen von Armstrong World Industries Inc."
             "|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries Inc..e.no tore-doma-kudesu"},
    {.value = 33,
     .description = "Grafoil|kt|gurafwoiru",
     .help = "Grafoil- Material trademarked by Union Carbide"
             "|fr|Grafoil - matériau de marque déposée Union Carbide"
             "|de|Grafoil - Material mit Warenzeichen von Union Carbide"
             "|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no tore-doma-kudesu"},
    {.value = 34,
     .description = "PTFE coated 316L SST"
                    "|fr|Revêtement PTFE 316L, acier inoxydable"
                    "|de|PTFE-beschichtet 316L Stainless Steel"
                    "|kt|.b.PTFE .e.ko-to 316.b.L SST.e.",
     .help = "Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon"
             "|fr|Revêtement polytetrafluoroéthylène 316L acier inoxydable matériau ; PTFE connu aussi sous le nom de Téflon"
             "|de|Polytetrafluoroethylen-beschichtet 316L Stainless steel - Material; PTFE auch unter dem Warenzeichen Teflon bekannt"
             "|kt|poritetora huroroetirenn ko-to 316.b.L .e.sutennresu suti-ru- .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {.value = 35,
     .description = "Gold plated Hast C276"
                    "|fr|Hast C276, plaqué or"
                    "|de|Hast C276, vergoldet"
                    "|kt|kinnmeltuki hasuteroi .b.C276.e.",
     .help = "Gold plated Hastelloy C276- Material"
             "|fr|Hastelloy C276, matériau, plaqué or"
             "|de|Hastelloy C276, vergoldet - Material"
             "|kt|kinnmeltuki hasuteroi .b.C276- .e.zaisitu"},
    {.value = 36,
     .description = "PTFE Glass"
                    "|fr|Verre PTFE"
                    "|de|PTFE Glas"
                    "|kt|garasu iri .b.PTFE.e.",
     .help = "Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon"
             "|fr|Verre polytétrafluoroéthylène - matériau, PTFE ; PTFE rempli de verre, connu également sous le nom de Téflon"
             "|de|Polytetrafluoroethylene Glass - Material, Glas-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt"
             "|kt|poritetora huroroetirenn gurasu- zaisitu,garasu iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {.value = 37,
     .description = "PTFE Graphite"
                    "|fr|Graphite PTFE"
                    "|de|PTFE Graphit"
                    "|kt|gurafwaito iri .b.PTFE.e.",
     .help = "Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon"
             "|fr|Graphite polytétrafluoroéthylène - matériau, PTFE; PTFE rempli de graphite, connu aussi sous le nom de Téflon"
             "|de|Polytetrafluoroethylen Graphit - Material, Graphit-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt"
             "|kt|poritetora huroroetirenn gurafwaito- zaisitu,gurafwaito iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {.value = 234,
     .description = "PTFE/Hastelloy",
     .help = "Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {.value = 235,
     .description = "SST CF-8M",
     .help = "Stainless Steel CF-8M."},
    {.value = 236,
     .description = "Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl",
     .help = "Hastelloy C/Stainless Steel."},
    {.value = 237,
     .description = "gold plated SST|de|Vergoldeter Edelstahl",
     .help = "Gold Plated Stainless Steel"},
    {.value = 239,
     .description = "Monel-400|de|Monel-400|kt|moneru-400",
     .help = "Monel 400|kt|moneru 400"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// Codes 0 to 5 are plain transfer functions, and 231 to 233 combine the square-root forms with a
// special curve. The shared 250 to 253 rows follow. Row 1, for example, is described as "Sq root"
// with help "Square root". Row 5 is the only function row whose description lacks a kt part, and
// its help is English alone. output_transfer_function copies rows from here, and a value such as 6
// or 230 appears in no row.
constexpr EnumRow kTransferFunctionCodeRows[] = {
    {.value = 0,
     .description = "Linear|fr|Linéaire|de|Linear|kt|rinia",
     .help = "Linear|fr|Linéaire|kt|rinia"},
    {.value = 1,
     .description = "Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to",
     .help = "Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    {.value = 2,
     .description = "Sq root to 3rd powr"
                    "|de|Rad:3. Potenz"
                    "|kt|sukuwhearu-to 3zi kinnzi",
     .help = "Square Root to the Third Power"
             "|fr|Racine carrée à la puissance 3"
             "|de|Radiziert zur dritten Potenz"
             "|kt|sukuwhea ru-to 3zi kinnzi"},
    {.value = 3,
     .description = "Sq root to 5th powr"
                    "|de|Rad:5. Potenz"
                    "|kt|sukuwhearu-to 5zi kinnzi",
     .help = "Square Root to the Fifth Power"
             "|fr|Racine carrée à la puissance 5"
             "|de|Radiziert zur fünften Potenz"
             "|kt|sukuwhea ru-to 5zi kinnzi"},
    {.value = 4,
     .description = "Spcl curve"
                    "|fr|Courbe spéc"
                    "|de|Sonderkurve"
                    "|kt|supesyaru ka-bu",
     .help = "Special curve"
             "|fr|Courbe spéciale"
             "|de|Sonderkurve"
             "|kt|supesyaru ka-bu"},
    {.value = 5,
     .description = "Square|fr|Carré|de|Quadrat",
     .help = "Square"},
    {.value = 231,
     .description = "Sq root+ spcl curve"
                    "|fr|Rac carrée + cs"
                    "|de|Radiz.+ Sonderkurve"
                    "|kt|sukuwhea ru-to + supesyaru ka-bu",
     .help = "Square Root Plus Special Curve"
             "|fr|Racine carrée plus courbe spéciale"
             "|de|Radiziert plus Sonderkurve"
             "|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {.value = 232,
     .description = "Sq R to 3rd P+SCurv"
                    "|fr|R carrée p 3 + cs"
                    "|de|Rad:3.Pot.+Sonderk."
                    "|kt|3zi kinnzi + supesyaru ka-bu",
     .help = "Square Root to the Third Power Plus Special Curve"
             "|fr|Racine carrée à la puissance 3 plus courbe spéciale"
             "|de|Radiziert zur dritten Potenz plus Sonderkurve"
             "|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
    {.value = 233,
     .description = "Sq R to 5th P+SC"
                    "|fr|R carrée p 5 + cs"
                    "|de|Rad:5.Pot.+Sondk"
                    "|kt|5zi kinnzi + supesyaru ka-bu",
     .help = "Square Root to the Fifth Power Plus Special Curve"
             "|fr|Racine carrée à la puissance 5 plus courbe spéciale"
             "|de|Radiziert zur fünften Potenz plus Sonderkurve"
             "|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// Only 0, 1 and 239 are alarm choices, and the shared 250 to 253 rows follow them. The short
// descriptions of 0 and 1 carry French and German parts but no kt part, while their help texts do
// include one. Row 239 is the only one with a kt description.
constexpr EnumRow kAlarmSelectionCodeRows[] = {
    {.value = 0,
     .description = "Hi|fr|Haut|de|Hoch",
     .help = "High|fr|Haut|de|Hoch|kt|hai"},
    {.value = 1,
     .description = "Lo|fr|Bas|de|Tief",
     .help = "Low|fr|Bas|de|Tief|kt|ro-"},
    {.value = 239,
     .description = "Hold last out valu"
                    "|fr|Figer der val sortie"
                    "|de|L.Wert Ausg.geh."
                    "|kt|saisinn ho-rudoti",
     .help = "Hold Last Output Value"
             "|fr|Conserver la dernière valeur de sortie"
             "|de|Letzt.Wert Ausg.gehalt"
             "|kt|saigono syuturyokutiwo ho-rudo"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// Value 0 means not write protected and 1 means write protected. write_protect copies its rows
// from here, so these descriptions, including the short Yes and No, are what that variable shows.
// The shared rows 250 to 253 follow without help.
constexpr EnumRow kWriteProtectCodeRows[] = {
    {.value = 0,
     .description = "No|fr|Non|de|Nein|kt|.b.No.e.",
     .help = "Not Write Protected"
             "|fr|Non protégé en écriture"
             "|de|Nicht schreibgesch."
             "|kt|kakikomikinnsini naltuteimasenn"},
    {.value = 1,
     .description = "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
     .help = "Write Protected"
             "|fr|Protégé en écriture"
             "|de|Schreibgeschützt"
             "|kt|kakikomikinnsi desu"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// No row in this table has help. Value 0 is off and 1 is on, each described in English, French,
// German and kt, and the shared 250 to 253 rows follow.
constexpr EnumRow kBurstModeControlCodeRows[] = {
    {.value = 0, .description = "Off|fr|Arrêt|de|Aus|kt|.b.Off.e."},
    {.value = 1, .description = "On|fr|Marche|de|Ein|kt|.b.On.e."},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// Unlike the six tables that end in rows 250 to 253, this one puts the special text at value 6 and
// has no not-used, none or unknown rows. Values 4 and 5 have no row. Only row 3 carries help, and
// row 2's description has no German part. physical_signaling_code copies rows from here, so these
// are the texts it can show.
constexpr EnumRow kPhysicalSignalingCodesRows[] = {
    {.value = 0,
     .description = "Bell 202 current"
                    "|fr|Courant Bell 202"
                    "|de|Bell 202 Strom"
                    "|kt|.b.Bell 202 .e.dennryuu"},
    {.value = 1,
     .description = "Bell 202 voltage"
                    "|fr|Tension Bell 202"
                    "|de|Bell 202 Spannung"
                    "|kt|.b.Bell 202 .e.dennatu"},
    {.value = 2, .description = "RS-485|fr|RS 485|kt|.b.RS-485.e."},
    {.value = 3,
     .description = "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
     .help = "Standards designation."
             "|fr|Désignation standard."
             "|de|Standard Schnittstelle."
             "|kt|hyouzyunn meisyou"},
    {.value = 6, .description = kSpecialText},
};

// Normal, at 0, is the only mode. Its description has French and kt parts but no German one, and
// the shared 250 to 253 rows follow.
constexpr EnumRow kOperatingModeCodeRows[] = {
    {.value = 0, .description = "Normal|fr|Normal|kt|no-maru"},
    {.value = 250, .description = kNotUsedText},
    {.value = 251, .description = kNoneText},
    {.value = 252, .description = kUnknownText},
    {.value = 253, .description = kSpecialText},
};

// Output numbers start at 1, and there is no row for 0 and no shared sentinel row. Each of the
// four rows has a short description and help in English, French, German and kt.
constexpr EnumRow kAnalogOutputNumbersCodeRows[] = {
    {.value = 1,
     .description = "AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.",
     .help = "Analog Output 1"
             "|fr|Sortie analogique 1"
             "|de|Analogausgang 1"
             "|kt|anarogusyuturyoku 1"},
    {.value = 2,
     .description = "AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.",
     .help = "Analog Output 2"
             "|fr|Sortie analogique 2"
             "|de|Analogausgang 2"
             "|kt|anarogusyuturyoku 2"},
    {.value = 3,
     .description = "AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.",
     .help = "Analog Output 3"
             "|fr|Sortie analogique 3"
             "|de|Analogausgang 3"
             "|kt|anarogusyuturyoku 3"},
    {.value = 4,
     .description = "AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.",
     .help = "Analog Output 4"
             "|fr|Sortie analogique 4"
             "|de|Analogausgang 4"
             "|kt|anarogusyuturyoku 4"},
};

// Each value is a single bit (1, 2 or 4), so a flags byte with several bits set, such as 3,
// matches no row as a whole. Value 0 has no row, and there are no sentinel rows. Only the row for
// value 1 has help.
constexpr EnumRow kFlagAssignmentRows[] = {
    {.value = 1,
     .description = "Multisnsr dev"
                    "|fr|App multicapteur"
                    "|de|Mehrsensorengerät"
                    "|kt|marutisennsa- debaisu",
     .help = "Multi Sensor Field Device"
             "|fr|Instrument multicapteur"
             "|de|Mehrfachsensor Feldgerät"
             "|kt|marutisennsa- fwi-rudodebaisu"},
    {.value = 2,
     .description = "Command #39, EEPROM cntrl, required"
                    "|fr|Cde 39, EEPROM req"
                    "|de|Befehl #39, EEPROM Steuerung benöt."
                    "|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {.value = 4,
     .description = "Protocol bridge dev"
                    "|fr|Conv protocole"
                    "|de|Ger.z.Protokollums."
                    "|kt|purotokoru buriltuzi debaisu"},
};

// Holds only 0, the special text at 253, and 254; every other value finds no row. Row 0's
// description has no German part.
constexpr EnumRow kUniqueDeviceTypeCodeRows[] = {
    {.value = 0, .description = "ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e."},
    {.value = 253, .description = kSpecialText},
    {.value = 254,
     .description = "Expansion|fr|Expansion|de|Expansion|kt|kakutyou"},
};

// Every table is built type first, then its class flag.
constexpr VariableDef kVariables[] = {
    {.name = "material_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kMaterialCodeRows},
     .order = "tc"},
    {.name = "transfer_function_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kTransferFunctionCodeRows},
     .order = "tc"},
    {.name = "alarm_selection_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kAlarmSelectionCodeRows},
     .order = "tc"},
    {.name = "write_protect_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kWriteProtectCodeRows},
     .order = "tc"},
    {.name = "burst_mode_control_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kBurstModeControlCodeRows},
     .order = "tc"},
    {.name = "physical_signaling_codes",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kPhysicalSignalingCodesRows},
     .order = "tc"},
    {.name = "operating_mode_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kOperatingModeCodeRows},
     .order = "tc"},
    {.name = "analog_output_numbers_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kAnalogOutputNumbersCodeRows},
     .order = "tc"},
    {.name = "flag_assignment",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kFlagAssignmentRows},
     .order = "tc"},
    {.name = "unique_device_type_code",
     .classes = {LOCAL},
     .type = {.code = ENUMERATED, .size = 1, .rows = kUniqueDeviceTypeCodeRows},
     .order = "tc"},
};

}  // namespace

// The span refers to the static constexpr array, so it stays valid for the whole run. Its ten
// entries keep the order listed, and each is named as the snake_case form of its row table's name
// without the Rows suffix.
std::span<const VariableDef> CodeTableVariables() { return kVariables; }

}  // namespace torvelin
