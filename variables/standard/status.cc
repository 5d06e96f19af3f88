// The two status bytes at the head of every HART reply: the response code
// (or, when the request was not received, the communication-error summary)
// and the field-device status. Their bit rows carry the status classes and
// output classes by which a host grades what each bit means for the device
// and its outputs.
#include "variables/catalog.h"

namespace torvelin {
namespace {

using enum DDVariableClass;
using enum DDVariableType;
using enum DDStatusClass;

// Converts a status-class enumerator to the int8_t that StatusClasses stores, so the rows below
// can name classes instead of numbers; the test converts the same way before comparing.
constexpr int8_t Class(DDStatusClass c) { return static_cast<int8_t>(c); }

// A process variable out of its limits: the dynamic variable is bad.
constexpr OutputClassDef kDynamicVariableBad = {
    .present = true, .kind = DDOutputKind::OUTPUT_DV,
    .state = DDOutputState::BAD};

// A single response code, value 0. Its description puts English first without a tag, then fr, de
// and kt sections. Row help and copy_from are left empty, which the test checks.
constexpr EnumRow kResponseCodeRows[] = {
    {.value = 0, .description = "Success|fr|Succès|de|Erfolg|kt|seikou"},
};

// Device-status bits in ascending value order, 1 to 128, one row per bit. Each row carries either
// an output class or status classes, never both, and the test rejects a row with both. Bits 1 and
// 2 share kDynamicVariableBad; bits 4 and 8 mark analog output 1 as bad or manual. A brace list in
// .status fills the first class and then the second, so bit 64 is graded 5 first and 15 second.
// Bit 64's description has no kt section.
constexpr BitRow kDeviceStatusBits[] = {
    {.value = 1,
     .description =
         "Process applied to the primary variable is outside the operating "
         "limits of the field device"
         "|fr|Variable primaire hors limites"
         "|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des "
         "Feldgeräts"
         "|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
         "opere-thinngurimiltutowo koeteimasu",
     .output = kDynamicVariableBad},
    {.value = 2,
     .description =
         "Process applied to the non-primary variable is outside the operating "
         "limits of the field device"
         "|fr|Variable non primaire hors lim."
         "|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des "
         "Feldgeräts"
         "|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno "
         "opere-thinngurimiltutowo koeteimasu",
     .output = kDynamicVariableBad},
    {.value = 4,
     .description =
         "Analog output 1 and its digital representation are outside the "
         "operating range limits, and not responding to input"
         "|fr|Var prim & sortie analog 1 sat"
         "|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, "
         "keine Reaktion auf Eingangswert"
         "|kt|anarogusyuturyoku1to dezitaruhyouziga "
         "opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
     .output = {.present = true, .kind = DDOutputKind::OUTPUT_AO,
                .state = DDOutputState::BAD}},
    {.value = 8,
     .description =
         "Analog output 1 and its digital representation are in fixed mode, "
         "and not responsive to input changes"
         "|fr|Var prim & sortie analog 1 const"
         "|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine "
         "Uebereinstimmung mit Eingangswert"
         "|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, "
         "nyuuryokuga hennkasitemo outousimasenn",
     .output = {.present = true, .kind = DDOutputKind::OUTPUT_AO,
                .state = DDOutputState::MANUAL}},
    {.value = 16,
     .description = "Field device has more status available"
                    "|fr|Il y a d'autres infos d'état"
                    "|de|Feldgerät hat mehr Statusinformationen"
                    "|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     .status = {Class(STATUS_CLASS_13)}},
    {.value = 32,
     .description =
         "A reset or self test of the field device has occurred, or power has "
         "been removed and reapplied"
         "|fr|Démarrage initial"
         "|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr "
         "war unterbrochen"
         "|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, "
         "denngennwo irenaositekudasai",
     .status = {Class(STATUS_CLASS_5)}},
    {.value = 64,
     .description =
         "A modification has been made to the configuration of the field "
         "device"
         "|fr|La configuration a changé"
         "|de|Feldgerät Konfiguration wurde verändert",
     .status = {Class(STATUS_CLASS_5), Class(STATUS_CLASS_15)}},
    {.value = 128,
     .description =
         "Field device has malfunctioned due to a hardware error or failure"
         "|fr|Mauvais fonctionnement instr."
         "|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall"
         "|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame "
         "seizyounidousasimasenn",
     .status = {Class(STATUS_CLASS_13)}},
};

// Every communication error is graded alike.
constexpr StatusClasses kCommError = {Class(STATUS_CLASS_0),
                                      Class(STATUS_CLASS_9)};

// Communication-error bits; values 1, 4 and 128 have no row. Every row shares kCommError, so
// changing that constant regrades all five at once. The rows for 8 and 64 carry no kt section.
constexpr BitRow kCommStatusBits[] = {
    {.value = 2,
     .description = "Buffer overflow"
                    "|fr|Débordement tampon"
                    "|de|Pufferüberlauf"
                    "|kt|baltufwa- o-ba-huro-",
     .status = kCommError},
    {.value = 8,
     .description = "Longitudinal parity error"
                    "|fr|Erreur parité longitudinale"
                    "|de|Längsparitätsfehler",
     .status = kCommError},
    {.value = 16,
     .description = "Framing error"
                    "|fr|Erreur trame"
                    "|de|Formfehler"
                    "|kt|hure-mu era-",
     .status = kCommError},
    {.value = 32,
     .description = "Overrun error"
                    "|fr|Erreur cadence"
                    "|de|Ueberlauffehler"
                    "|kt|o-ba-rann era-",
     .status = kCommError},
    {.value = 64,
     .description = "Vertical parity error"
                    "|fr|Erreur parité verticale"
                    "|de|Vertikalparitätsfehl",
     .status = kCommError},
};

// The three status variables, in the order StatusVariables() returns them; the test expects
// exactly three. Fields not named keep their defaults. response_code and comm_status therefore
// have no handling form and the default order. response_code and comm_status also have no label,
// and comm_status differs from device_status only in those fields and its bits.
constexpr VariableDef kVariables[] = {
    {.name = "response_code",
     .help =
         "Command Specific Response Code- Data that is returned in the Field "
         "Device response, that indicates the relative success of the Command "
         "sent in the Host request. This information may relate to the Data "
         "of the Host request or to the command itself."
         "|fr|Code de réponse propre à la commande- Information contenue dans "
         "la réponse de l'instrument indiquant le succès relatif de la "
         "commande contenue dans la requête de l'hôte. Cette information peut "
         "se rapporter aux données de la requête de l'hôte ou à la commande "
         "elle-même."
         "|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des "
         "Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom "
         "Abfragemedium gestellten Anforderung. Die Daten können sich auf die "
         "Anforderung beziehen, oder auf den Befehl selbst.",
     .classes = {LOCAL, DIAGNOSTIC},
     .type = {.code = ENUMERATED, .size = 1, .rows = kResponseCodeRows}},
    // The field-device status: label first, then help, handling, classes.
    {.name = "device_status",
     .label = "Device status|de|Gerätestatus",
     .help =
         "Field Device Status- Data indicating that the Field Device has "
         "detected condition(s) in the Field Device relating to: its hardware "
         "/ the validity of a variable / its operating status / an internal "
         "process."
         "|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, "
         "à son niveau, une ou plusieurs conditions relatives à son module "
         "électronique / à la validité d'une variable / à son état de "
         "fonctionnement / à un processus interne."
         "|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät "
         "Zustandsveränderungen festgestellt hat in Verbindung mit: seinen "
         "Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein "
         "interner Prozeß."
         "|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / "
         "bariaburuno zyoutai / opere-thinngu sute-tasu / "
         "naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.",
     .classes = {HART, DYNAMIC, DIAGNOSTIC},
     .handling = HandlingForm::kReadOnly,
     .type = {.code = BIT_ENUMERATED, .size = 1, .bits = kDeviceStatusBits},
     .order = "lehct"},
    {.name = "comm_status",
     .help =
         "Communications Error Summary- The Field Device has detected the "
         "following error condition while attempting to receive the Host "
         "request. Therefore the Command was not accepted, and the Host "
         "request caused no change to occur in the Field Device."
         "|fr|Compte rendu d'erreur de communication- L'instrument a détecté "
         "l'erreur suivante en tentant de recevoir la requête de l'hôte. La "
         "commande n'a donc pas été prise en compte et la requête de l'hôte "
         "n'a eu aucun effet sur l'instrument."
         "|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden "
         "Fehlerzustände festgestellt während des Versuchs die Anforderungen "
         "vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht "
         "durchgeführt und die Daten im Feldgerät blieben unverändert."
         "|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga "
         "tuginoyouna zyoutainotoki era-ninarimasu. komanndowo "
         "uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga "
         "hennkoudekinairibaaai.",
     .classes = {HART, DYNAMIC, DIAGNOSTIC},
     .type = {.code = BIT_ENUMERATED, .size = 1, .bits = kCommStatusBits}},
};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole program and
// element addresses are the same on every call.
std::span<const VariableDef> StatusVariables() { return kVariables; }

}  // namespace torvelin
