// The device's HART identity and its HART texts as the universal commands
// read and write them: manufacturer and device type codes, the device
// identification number, the revisions, the preamble counts, the polling
// address, and tag, message, descriptor, date and final assembly number.
//
// Texts of the HART libraries are kept as their fragments (English untagged,
// then French, German and Japanese sections), joined by the compiler.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;
using enum HandlingForm;

// The single row of the manufacturer_id enumeration: value 17 with an empty help string. The
// definition refers to this array through its rows field, and the tests expect exactly this one
// row and no separate highest value.
constexpr EnumRow kManufacturerIdRows[] = {
    {.value = 17, .description = "Quillmar", .help = ""},
};

// The single row of the device_type enumeration, value 23, built the same way as the manufacturer
// row. Both arrays are constexpr with static storage, so they outlive every definition and span
// that refers to them.
constexpr EnumRow kDeviceTypeRows[] = {
    {.value = 23, .description = "VareltoS", .help = ""},
};

// Help, label, handling, classes, type: the order of the identity codes.
constexpr std::string_view kHelpLabelHandlingClassesType = "elhct";
// Help, label, classes, type, handling: the order of the writable texts.
constexpr std::string_view kHelpLabelClassesTypeHandling = "elcth";

// Fifteen definitions, in the order HartIdentityVariables hands them out. Designated initializers
// must follow VariableDef's field order, and any field left out keeps its default; that is how
// final_assembly_number gets no handling and an empty order string. The compiler joins adjacent
// literals, so every blank at a fragment join, such as after "This" in the tag help, is part of
// the stored text. Ranges built with I16 read back as integer literals. An equal minimum and
// maximum, such as 10 to 10 for transmitter_revision, allows a single value.
constexpr VariableDef kVariables[] = {
    {.name = "manufacturer_id",
     .label = "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT|it|NUM.DI FABBR.",
     .help =
         "Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that is responsible for the manufacture of this Field Device."
         "|fr|Code d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de l'entreprise responsable de la fabrication de l'instrument."
         "|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name der Firma, die das entsprechende Feldgerät herstellt."
         "|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kManufacturerIdRows},
     .order = kHelpLabelHandlingClassesType},

    {.name = "device_type",
     .label = "|en|DEVICE DESIGN.|de|GERÄTEBEZEICHNG|fr|DÉSIGN. APPAREIL|it|DENOM. APPARECC.",
     .help =
         "Model- References the type of Field Device, usually an advertised model number, that is unique to a single manufacturer."
         "|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de modèle propre à un fabricant."
         "|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird."
         "|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = ENUMERATED, .size = 1, .rows = kDeviceTypeRows},
     .order = kHelpLabelHandlingClassesType},

    {.name = "request_preambles",
     .label = "Num req preams"
              "|fr|Nbr préamb requis"
              "|de|Anz.ben.Einleit."
              "|kt|puriannburusuu",
     .help =
         "Number of Request Preambles- Number of Preambles required from the Host request by the Field Device."
         "|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à recevoir dans la requête de l'hôte."
         "|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldgerät."
         "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .min = I16(2), .max = I16(20)},
     .order = kHelpLabelHandlingClassesType},

    {.name = "universal_revision",
     .label = "|en|UNIVERSAL REV.|de|UNIVERSAL REV.|fr|REVIS.UNIVERSEL|es|REV. UNIVERSAL|it|REV. UNIVERSALE|nl|UNIVERSELE REV.",
     .help =
         "Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to."
         "|fr|Indice universel- Indice de révision de la description d'appareil universelle de l'instrument."
         "|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das Feldgerät entspricht."
         "|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno rebizyonndesu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .max = I16(253)},
     .order = kHelpLabelHandlingClassesType},

    {.name = "transmitter_revision",
     .label = "Fld dev rev"
              "|fr|Indice instrument"
              "|de|Feldgeräte Rev."
              "|kt|fwi-rudodebaisu rebizyonn",
     .help =
         "Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device conforms to."
         "|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de l'instrument."
         "|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das Feldgerät entspricht."
         "|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .min = I16(10), .max = I16(10)},
     .order = kHelpLabelHandlingClassesType},

    {.name = "software_revision",
     .label = "|en|SOFTWARE VERSION|de|SOFTWARE VERSION|fr|VERSION SOFTWARE|it|VERS. SOFTWARE",
     .help =
         "Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in the Field Device."
         "|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel interne à l'instrument."
         "|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die im Feldgerät vorhanden ist."
         "|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .min = I16(25), .max = I16(25)},
     .order = kHelpLabelHandlingClassesType},

    {.name = "hardware_revision",
     .label = "|en|HARDWARE REV.|de|HARDWARE REV.|fr|VERSION HARDWARE|it|REV. HARDWARE",
     .help =
         "Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."
         "|fr|Indice matériel- Indice de révision du module électronique de l'instrument."
         "|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldgerätes."
         "|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.",
     .classes = {DEVICE},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1},
     .order = kHelpLabelHandlingClassesType},

    {.name = "device_id",
     .label = "|en|DEVICE TYPE|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO",
     .help =
         "Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the Host user."
         "|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant et au type d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc pas être modifiée par l'utilisateur."
         "|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar."
         "|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 3},
     .order = kHelpLabelHandlingClassesType},

    // Its constant validity (always true) is kept with the validity rules.
    {.name = "polling_address",
     .label = "|en|BUS ADDRESS|de|BUS ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS",
     .help =
         "Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1)."
         "|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant."
         "|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und Analogausgang 1 auf Festwert."
         "|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.",
     .classes = {HART},
     .handling = kReadOnly,
     .type = {.code = UNSIGNED, .size = 1, .max = I16(15)},
     .order = kHelpLabelHandlingClassesType},

    // Writable while the software lock is open, and during a configuration
    // download whatever the lock holds: read-only exactly when the lock is
    // closed and no download runs. Both lock reads come before the read of
    // the download flag, which is read every time.
    {.name = "tag",
     .label = "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA",
     .help =
         "Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or on a Control System. This"
         " variable is also used as a type of data link layer address handle."
         "|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. Cette variable est également utilisée comme"
         " pointeur de type d'adresse au niveau de la couche liaison de données."
         "|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das Feldgerät: in Zeichnungen oder im Prozeßleitsystem"
         " Diese Variable wird auch verwendet als Adresse zur Datenverknüpfung."
         "|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni "
         "siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu.",
     .classes = {DEVICE},
     .handling = kReadWriteWhen,
     .write_when = Cond<"NOT ALL(NOT SoftwareLockOpen, `DownloadActive` = 0)">,
     .type = {.code = PACKED_ASCII, .size = 8},
     .order = kHelpLabelClassesTypeHandling},

    {.name = "message",
     .label = "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART|it|TRASM. DATI HART",
     .help =
         "Message- Text that is associated with the Field Device. This text can be used by the user in any way. There is no recommended use."
         "|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière recommandée."
         "|de|Nachricht- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
         "|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.",
     .classes = {DEVICE},
     .handling = kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 32},
     .order = kHelpLabelClassesTypeHandling},

    {.name = "descriptor",
     .label = "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP.|it|DESCR PUNTI DI M",
     .help =
         "Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. There is no specific recommended use."
         "|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière recommandée."
         "|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
         "|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.",
     .classes = {DEVICE},
     .handling = kReadWrite,
     .type = {.code = PACKED_ASCII, .size = 16},
     .order = kHelpLabelClassesTypeHandling},

    {.name = "date",
     .label = "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART",
     .help =
         "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any way. There is no specific recommended use."
         "|fr|Date- Date du calendrier grégorien enregistrée dans la mémoire de l'instrument. L'utilisateur peut se servir de cette date comme il l'entend. Il n'y a pas d'utilisation particulière recommandée."
         "|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät gespeichert werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
         "|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.",
     .classes = {DEVICE},
     .handling = kReadWrite,
     .type = {.code = DATE, .size = 3},
     .order = kHelpLabelClassesTypeHandling},

    // No handling of its own: the host keeps what it holds.
    {.name = "final_assembly_number",
     .label = "Assembly Number",
     .help =
         "Final Assembly Number- Number that is used for identification purposes, and is associated with the overall Field Device."
         "|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de l'instrument."
         "|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert."
         "|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.",
     .classes = {DEVICE},
     .type = {.code = UNSIGNED, .size = 3, .display = "6u", .edit = "6u"}},

    {.name = "response_preambles",
     .label = "|en|PREAMBLE NUMBER|de|ANZAHL PRÄAMBEL|fr|NBRE PREAMBULES|it|NUM. PREAMBOLI",
     .help =
         "Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host."
         "|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise à l'hôte par l'instrument."
         "|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät in Antwort auf die Anforderung vom Abfragemedium senden muß."
         "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.",
     .classes = {HART},
     .handling = kWriteOnly,
     .type = {.code = UNSIGNED, .size = 1},
     .order = kHelpLabelClassesTypeHandling},
};

}  // namespace

// Returns a span over the whole static array, so callers see all fifteen entries in declaration
// order, and the pointers stay valid for the program's lifetime. The tests compare FindVariableDef
// results with these entries' addresses, so the catalog must refer to these entries and not to
// copies of them.
std::span<const VariableDef> HartIdentityVariables() { return kVariables; }

}  // namespace torvelin
