// The sixteen transmitter-specific status bytes that command 48 returns after
// the response code and the field-device status: read-only bit enumerations
// whose rows name the device's alarms and warnings.
//
// Each byte carries a group number in its help text, its label and its
// placeholder rows: 1 to 6 for xmtr_specific_status_0 to _5, 15 to 24 for
// xmtr_specific_status_6 to _15 (7 to 14 are not used).
//
// Rows of bytes 0 to 5, 14 and 15 are alarm texts (English, German, French,
// Italian); bit 1 of byte 0 has the empty text. Bytes 6 to 13 hold placeholder
// rows "Fld dev stat<group>-<bit position>" with the bit position 1 for bit 1
// up to 8 for bit 128. Every row carries exactly one status class and no
// output class.
#include "variables/catalog.h"

namespace torvelin {
namespace {

// One class list for all sixteen bytes: DEVICE, DIAGNOSTIC, DYNAMIC, in that order. This differs
// from the HART, DYNAMIC, DIAGNOSTIC of device_status and comm_status in its first class and in
// its order. Since every byte refers to this constant, editing it changes all of them together.
constexpr ClassList kStatusByteClasses{DDVariableClass::DEVICE,
                                       DDVariableClass::DIAGNOSTIC,
                                       DDVariableClass::DYNAMIC};

// Help, label, handling, classes, type.
constexpr std::string_view kStatusByteOrder = "elhct";

// Status classes (DDStatusClass indexes): 0 on the alarm rows of bytes 0 to 5,
// 5 on the placeholder rows of bytes 6 to 13, 1 on bytes 14 and 15 and on the
// last row of byte 5, 15 on bit 1 of bytes 0 and 6.
constexpr BitRow kStatus0Bits[] = {
    {.value = 1, .description = "", .status = {15}},
    {.value = 2,
     .description = "|en|B>ROM failure in Transmitter electronic A113"
                    "|de|B>ROM Speicher ist defekt.  A113"
                    "|fr|B>Erreur Mémoire ROM   A113"
                    "|it|B>ROM failure in Transmitter electronic A113",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>Checksum Error in factory segment of EEPROM A121"
                    "|de|B>Checksummenfehler im Fertigungs- EEPROM A121"
                    "|fr|B>Err. ''checksum'' dans l'EEPROM : segm. Fabricant A121"
                    "|it|B>Checksum Error nel factory segment della EEPROM A121",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>Checksum error in EEPROM:configuration segment A110"
                    "|de|B>Checksummenfehler im Konfigurations- EEPROM A110"
                    "|fr|B>Err. ''checksum'' de l'EEPROM :segment configuration A110"
                    "|it|B>Checksum error in EEPROM:configuration segment A110",
     .status = {0}},
    {.value = 16,
     .description = "|en|B>Checksum Error in Totalizer EEPROM A132"
                    "|de|B>Checksummenfehler im Summenzähler EEPROM A132"
                    "|fr|B>Checksum Error in Totalizer EEPROM A132"
                    "|it|B>Checksum Error nel Totalizzatore EEPROM A132",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>Checksum Error in History EEPROM A133"
                    "|de|B>Checksummenfehler im History EEPROM A133"
                    "|fr|B>Checksum Error in History EEPROM A133"
                    "|it|B>Checksum Error in History EEPROM A133",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>Checksum error in EEPROM: minMAX segment A131"
                    "|de|B>Checksummenfehler im Editiergrenzen EEPROM A131"
                    "|fr|B>Err. ''checksum'' de l'EEPROM: segment minMAX A131"
                    "|it|B>Checksum error in EEPROM: minMAX segment A131",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>EEPROM is defect   A130"
                    "|de|B>EEPROM ist defekt   A130"
                    "|fr|B>EEPROM défectueuse   A130"
                    "|it|B>EEPROM difettosa   A130",
     .status = {0}},
};

// Byte 1, group 2: eight alarm rows, all graded with status class 0. Like every alarm row in this
// file, each description tags all four sections, English included, in the order en, de, fr, it.
// The status bytes in status.cc instead put English first without a tag and follow it with fr, de
// and kt. A host splitting texts on the tags therefore sees two layouts in the catalog.
constexpr BitRow kStatus1Bits[] = {
    {.value = 1,
     .description = "|en|B>Main electronic PCB error  A744"
                    "|de|B>Hauptelektronik defekt  A744"
                    "|fr|B>Erreur dans l'électronique principale A744"
                    "|it|B>Errore della scheda elettronica princip. A744",
     .status = {0}},
    {.value = 2,
     .description = "|en|B>Sensor not connected!  A122"
                    "|de|B>Sensor Verbindungsfehler, Daten gestört A122"
                    "|fr|B>Pas de connection cellule !  A122"
                    "|it|B>Sensore non collegato!  A122",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>Electronic PCB error during initialisation A743"
                    "|de|B>Elektronik defekt bei der Initialisier. A743"
                    "|fr|B>Erreur dans l' électronique lors de initialisation A743"
                    "|it|B>Elettronica in errore durante inizializzaz. A743",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>Electronic PCB error during initialisation A743"
                    "|de|B>Elektronik defekt bei der Initialisier. A743"
                    "|fr|B>Erreur dans l' électronique lors de initialisation A743"
                    "|it|B>Elettronica in errore durante inizializzaz. A743",
     .status = {0}},
    {.value = 16,
     .description = "|en|B>Memory failure in signal processor  A748"
                    "|de|B>Speicherfehler im Signalprozessor  A748"
                    "|fr|B>Erreur dans l'électronique  A748"
                    "|it|B>Guasto memoria nel processore del segnale A748",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>Sensor-Software not compatible to electronics A747"
                    "|de|B>Sensor-Software nicht kompatibel zur Elektronik A747"
                    "|fr|B>Software cellule non compatible avec l'électronique A747"
                    "|it|B>Sensore e software non compatibile con elettronica A747",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>Sensor electronic EEPROM error  A101"
                    "|de|B>Checksummenfehler im Sensor-EEPROM  A101"
                    "|fr|B>Erreur de l'élec- tronique cellule  A101"
                    "|it|B>Elettronica sensore in errore  A101",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>Sensor connection error (upload)  A742"
                    "|de|B>Initialisierungs- fehler des Sensors  A742"
                    "|fr|B>Erreur lors de l' initialisation de la cellule(upload) A742"
                    "|it|B>Connessione al sens. in errore (upload) A742",
     .status = {0}},
};

// Byte 2, group 3: all eight rows are graded 0, including bits 2, 16, 32 and 64, whose English
// sections end in codes beginning with E. The status class here does not follow the letter of the
// code, so changing a code's letter does not regrade a row; only the .status value does.
constexpr BitRow kStatus2Bits[] = {
    {.value = 1,
     .description = "|en|B>Sensor diaphragm broken  A716"
                    "|de|B>Sensormembran gebrochen  A716"
                    "|fr|B>Membrane cellule HS  A716"
                    "|it|B>Membrana del sensore rotta  A716",
     .status = {0}},
    {.value = 2,
     .description = "|en|B>Sensor connection error cycle disturbance E725"
                    "|de|B>Sensor Verbindungsfehler, Takt gestört A725"
                    "|fr|B>Erreur de connection avec la cellule E725"
                    "|it|B>Errore di collegam. al sensore  E725",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>Sensor connection error - initialising  A746"
                    "|de|B>Neuinitialisierung des Sensors  A746"
                    "|fr|B>Erreur de connection cellule  A746"
                    "|it|B>Errore di conness. al sensore - inizializzaz. A746",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>Transmitter electronic error  A740"
                    "|de|B>Falsch eingestell- te Konfig. der Messumformung A740"
                    "|fr|B>Erreur de config. dans l'électronique  A740"
                    "|it|B>Errore del trasmett. eletttronico A740",
     .status = {0}},
    {.value = 16,
     .description = "|en|B>Sensor pressure error - overrange  E727"
                    "|de|B>Druckmessumformung übersteuert  E727"
                    "|fr|B>Err. de la cellule pression  E727"
                    "|it|B>Errore sensore di pressione  E727",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>Sensor overpressure  E115"
                    "|de|B>Sensor Überdruck   E115"
                    "|fr|B>Surpression sur la cellule  E115"
                    "|it|B>Sovrappr. Sensore   E115",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>Sensor low pressure  E120"
                    "|de|B>Sensor Unterdruck   E120"
                    "|fr|B>Dépression sur la cellule  E120"
                    "|it|B>Sensore in depress.  E120",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>Sensor temperature error - overrange  A726"
                    "|de|B>Temperatur- messumformung übersteuert A726"
                    "|fr|B>Erreur de la sonde température  A726"
                    "|it|B>Errore sensore di temperatura  A726",
     .status = {0}},
};

// Byte 3, group 4: bit 16 is the only row in bytes 0 to 5 that starts with "C>" instead of "B>",
// yet it is still graded 0. In bytes 14 and 15, "C>" rows are graded 1. The prefix is text only;
// grading comes solely from .status.
constexpr BitRow kStatus3Bits[] = {
    {.value = 1,
     .description = "|en|B>Sensor Over- temperature  A715"
                    "|de|B>Sensor Über- temperatur  A715"
                    "|fr|B>Température trop élevée au niveau de la cellule A715"
                    "|it|B>Sovratemp. Del sensore  A715",
     .status = {0}},
    {.value = 2,
     .description = "|en|B>Sensor under temperature  A720"
                    "|de|B>Sensor Unter- temperatur  A720"
                    "|fr|B>Température trop basse au niveau de la cellule A720"
                    "|it|B>Sensore sotto il limite di temp.  A720",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>Transmitter over temperature  A717"
                    "|de|B>Elektronik Über- temperatur  A717"
                    "|fr|B>Température trop élevée au niveau de l'électronique A717"
                    "|it|B>Trasmettitore in sovratemperatura  A717",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>Transmitter under temperature  A718"
                    "|de|B>Elektronik Unter- temperatur  A718"
                    "|fr|B>Température trop basse au niveau de l'électronique A718"
                    "|it|B>Trsmettitore sotto il limite di temp.  A718",
     .status = {0}},
    {.value = 16,
     .description = "|en|C>download error repeat download  W116"
                    "|de|C>Download fehlerhaft  W116"
                    "|fr|C>Erreur download Répéter download  W116"
                    "|it|C>Errore download ripetere download  W116",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
};

// Byte 4, group 5: every row is graded 0. Bits 1 to 16 repeat the description of bits 32 to 128 of
// byte 3, so that text covers eight consecutive bits across two bytes. Bits 64 and 128 share one
// description as well. Only the row value tells such rows apart.
constexpr BitRow kStatus4Bits[] = {
    {.value = 1,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 2,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 16,
     .description = "|en|B>LRV or URV out of edit limits  A711"
                    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711"
                    "|fr|B>Gamme de mesure en dehors des limites cellule A711"
                    "|it|B>Campo di misura fuori dal range del sensore A711",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>X-VAL of lin. table out of edit limits A707"
                    "|de|B>X-WERT der Lin.- tabelle außerhalb Editiergrenzen A707"
                    "|fr|B>Val. de pression tableau.lin. Hors limites cell. A707"
                    "|it|B>X-VAL of lin. table out of edit limits A707",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>HYDR. PRESS MIN. or MAX. out of edit limits A708"
                    "|de|B>HYDR.DRUCK MIN. oder MAX. außerhalb Editiergrenzen A708"
                    "|fr|B>Pression hydrost. en dehors des limites cellule A708"
                    "|it|B>Pressione idrost. fuori dai limiti del range del sens. A708",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>HYDR. PRESS MIN. or MAX. out of edit limits A708"
                    "|de|B>HYDR.DRUCK MIN. oder MAX. außerhalb Editiergrenzen A708"
                    "|fr|B>Pression hydrost. en dehors des limites cellule A708"
                    "|it|B>Pressione idrost. fuori dai limiti del range del sens. A708",
     .status = {0}},
};

// Byte 5, group 6: the last alarm byte before the placeholder bytes, and the only one of bytes 0
// to 5 whose grading changes within the byte. Bits 1 to 64 are graded 0 and bit 128 is graded 1.
// The text of bit 128 appears again as bit 1 of byte 14, also graded 1.
constexpr BitRow kStatus5Bits[] = {
    {.value = 1,
     .description = "|en|B>EMPTY PRESSURE or FULL PRESSURE out of limits A709"
                    "|de|B>DRUCK LEER oder DRUCK VOLL außerhalb ihrer Grenzen A709"
                    "|fr|B>Étalonnage niveau en dehors des limites cellule A709"
                    "|it|B>Livello lineare impost. fuori dal campo sensore A709",
     .status = {0}},
    {.value = 2,
     .description = "|en|B>EMPTY PRESSURE or FULL PRESSURE out of limits A709"
                    "|de|B>DRUCK LEER oder DRUCK VOLL außerhalb ihrer Grenzen A709"
                    "|fr|B>Étalonnage niveau en dehors des limites cellule A709"
                    "|it|B>Livello lineare impost. fuori dal campo sensore A709",
     .status = {0}},
    {.value = 4,
     .description = "|en|B>MAX PRESS. FLOW out of edit limits  A712"
                    "|de|B>MAX. DRUCK FLUSS außerhalb Editiergrenzen A712"
                    "|fr|B>Étalonnage flux en dehors des limites cellule A712"
                    "|it|B>FlowMax-Pressure limits out of sensor range A712",
     .status = {0}},
    {.value = 8,
     .description = "|en|B>Incorrect OP.MODE for SENSOR MEAS.TYPE A714"
                    "|de|B>BETRIEBSART passt nicht zum SENSORMESSTYP A714"
                    "|fr|B>Erreur de mode de fonctionnement pour la cellule A714"
                    "|it|B>Errore del modo operativo del sens.  A714",
     .status = {0}},
    {.value = 16,
     .description = "|en|B>100% POINT level out of edit limits A713"
                    "|de|B>100% PUNKT Füllhöhe außerhalb Editiergrenzen A713"
                    "|fr|B>100% POINT niveau en dehors des limites A713"
                    "|it|B>100% POINT level out of edit limits A713",
     .status = {0}},
    {.value = 32,
     .description = "|en|B>Y-VAL of lin. table out of edit limits A719"
                    "|de|B>Y-WERT der Lin.- tabelle außerhalb Editiergrenzen A719"
                    "|fr|B>Y-VALUE valeur en dehors des limites A719"
                    "|it|B>Y-VAL of lin. table out of edit limits A719",
     .status = {0}},
    {.value = 64,
     .description = "|en|B>ZERO POSITION level out of edit limits A721"
                    "|de|B>NULLPUNKT Füllstand außerhalb Editiergrenzen A721"
                    "|fr|B>ZERO POSITION niveau en dehors des limites A721"
                    "|it|B>ZERO POSITION level out of edit limits A721",
     .status = {0}},
    {.value = 128,
     .description = "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722"
                    "|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722"
                    "|fr|B>Calibration basse en dehors des limites A722"
                    "|it|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722",
     .status = {1}},
};

// Byte 6, group 15: the first placeholder byte. Its texts use the untagged-English layout
// (English, then fr, de, kt) rather than the tagged layout of the alarm bytes. Position is the
// bit's index plus one, so bit 32 is "Fld dev stat15-6". Only bit 1 here is graded 15, mirroring
// bit 1 of byte 0; the other seven are graded 5.
constexpr BitRow kStatus6Bits[] = {
    {.value = 1,
     .description = "Fld dev stat15-1"
                    "|fr|Etat instr 15-1"
                    "|de|Feldg. Stat.15-1"
                    "|kt|fwi-rudodebaisu sute-tasu15-1",
     .status = {15}},
    {.value = 2,
     .description = "Fld dev stat15-2"
                    "|fr|Etat instr 15-2"
                    "|de|Feldg. Stat.15-2"
                    "|kt|fwi-rudodebaisu sute-tasu15-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat15-3"
                    "|fr|Etat instr 15-3"
                    "|de|Feldg. Stat.15-3"
                    "|kt|fwi-rudodebaisu sute-tasu15-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat15-4"
                    "|fr|Etat instr 15-4"
                    "|de|Feldg. Stat.15-4"
                    "|kt|fwi-rudodebaisu sute-tasu15-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat15-5"
                    "|fr|Etat instr 15-5"
                    "|de|Feldg. Stat.15-5"
                    "|kt|fwi-rudodebaisu sute-tasu15-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat15-6"
                    "|fr|Etat instr 15-6"
                    "|de|Feldg. Stat.15-6"
                    "|kt|fwi-rudodebaisu sute-tasu15-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat15-7"
                    "|fr|Etat instr 15-7"
                    "|de|Feldg. Stat.15-7"
                    "|kt|fwi-rudodebaisu sute-tasu15-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat15-8"
                    "|fr|Etat instr 15-8"
                    "|de|Feldg. Stat.15-8"
                    "|kt|fwi-rudodebaisu sute-tasu15-8",
     .status = {5}},
};

// Byte 7, group 16: all eight rows are graded 5, with no class-15 row, unlike byte 6. Renumbering
// the group means editing all four sections of every row as well as the variable's label and help,
// since the number is written out in each.
constexpr BitRow kStatus7Bits[] = {
    {.value = 1,
     .description = "Fld dev stat16-1"
                    "|fr|Etat instr 16-1"
                    "|de|Feldg. Stat.16-1"
                    "|kt|fwi-rudodebaisu sute-tasu16-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat16-2"
                    "|fr|Etat instr 16-2"
                    "|de|Feldg. Stat.16-2"
                    "|kt|fwi-rudodebaisu sute-tasu16-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat16-3"
                    "|fr|Etat instr 16-3"
                    "|de|Feldg. Stat.16-3"
                    "|kt|fwi-rudodebaisu sute-tasu16-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat16-4"
                    "|fr|Etat instr 16-4"
                    "|de|Feldg. Stat.16-4"
                    "|kt|fwi-rudodebaisu sute-tasu16-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat16-5"
                    "|fr|Etat instr 16-5"
                    "|de|Feldg. Stat.16-5"
                    "|kt|fwi-rudodebaisu sute-tasu16-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat16-6"
                    "|fr|Etat instr 16-6"
                    "|de|Feldg. Stat.16-6"
                    "|kt|fwi-rudodebaisu sute-tasu16-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat16-7"
                    "|fr|Etat instr 16-7"
                    "|de|Feldg. Stat.16-7"
                    "|kt|fwi-rudodebaisu sute-tasu16-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat16-8"
                    "|fr|Etat instr 16-8"
                    "|de|Feldg. Stat.16-8"
                    "|kt|fwi-rudodebaisu sute-tasu16-8",
     .status = {5}},
};

// Byte 8, group 17: rows run from bit 1 to bit 128 and position from 1 to 8; for example, bit 8
// gives position 4 and "Fld dev stat17-4". All rows are graded 5.
constexpr BitRow kStatus8Bits[] = {
    {.value = 1,
     .description = "Fld dev stat17-1"
                    "|fr|Etat instr 17-1"
                    "|de|Feldg. Stat.17-1"
                    "|kt|fwi-rudodebaisu sute-tasu17-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat17-2"
                    "|fr|Etat instr 17-2"
                    "|de|Feldg. Stat.17-2"
                    "|kt|fwi-rudodebaisu sute-tasu17-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat17-3"
                    "|fr|Etat instr 17-3"
                    "|de|Feldg. Stat.17-3"
                    "|kt|fwi-rudodebaisu sute-tasu17-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat17-4"
                    "|fr|Etat instr 17-4"
                    "|de|Feldg. Stat.17-4"
                    "|kt|fwi-rudodebaisu sute-tasu17-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat17-5"
                    "|fr|Etat instr 17-5"
                    "|de|Feldg. Stat.17-5"
                    "|kt|fwi-rudodebaisu sute-tasu17-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat17-6"
                    "|fr|Etat instr 17-6"
                    "|de|Feldg. Stat.17-6"
                    "|kt|fwi-rudodebaisu sute-tasu17-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat17-7"
                    "|fr|Etat instr 17-7"
                    "|de|Feldg. Stat.17-7"
                    "|kt|fwi-rudodebaisu sute-tasu17-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat17-8"
                    "|fr|Etat instr 17-8"
                    "|de|Feldg. Stat.17-8"
                    "|kt|fwi-rudodebaisu sute-tasu17-8",
     .status = {5}},
};

// Byte 9, group 18: same placeholder layout and grading 5 as bytes 7 and 8; only the group number
// in each section differs.
constexpr BitRow kStatus9Bits[] = {
    {.value = 1,
     .description = "Fld dev stat18-1"
                    "|fr|Etat instr 18-1"
                    "|de|Feldg. Stat.18-1"
                    "|kt|fwi-rudodebaisu sute-tasu18-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat18-2"
                    "|fr|Etat instr 18-2"
                    "|de|Feldg. Stat.18-2"
                    "|kt|fwi-rudodebaisu sute-tasu18-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat18-3"
                    "|fr|Etat instr 18-3"
                    "|de|Feldg. Stat.18-3"
                    "|kt|fwi-rudodebaisu sute-tasu18-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat18-4"
                    "|fr|Etat instr 18-4"
                    "|de|Feldg. Stat.18-4"
                    "|kt|fwi-rudodebaisu sute-tasu18-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat18-5"
                    "|fr|Etat instr 18-5"
                    "|de|Feldg. Stat.18-5"
                    "|kt|fwi-rudodebaisu sute-tasu18-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat18-6"
                    "|fr|Etat instr 18-6"
                    "|de|Feldg. Stat.18-6"
                    "|kt|fwi-rudodebaisu sute-tasu18-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat18-7"
                    "|fr|Etat instr 18-7"
                    "|de|Feldg. Stat.18-7"
                    "|kt|fwi-rudodebaisu sute-tasu18-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat18-8"
                    "|fr|Etat instr 18-8"
                    "|de|Feldg. Stat.18-8"
                    "|kt|fwi-rudodebaisu sute-tasu18-8",
     .status = {5}},
};

// Byte 10, group 19: placeholder rows graded 5; for example, bit 128 is "Fld dev stat19-8" in the
// English section and "Etat instr 19-8" in the fr section.
constexpr BitRow kStatus10Bits[] = {
    {.value = 1,
     .description = "Fld dev stat19-1"
                    "|fr|Etat instr 19-1"
                    "|de|Feldg. Stat.19-1"
                    "|kt|fwi-rudodebaisu sute-tasu19-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat19-2"
                    "|fr|Etat instr 19-2"
                    "|de|Feldg. Stat.19-2"
                    "|kt|fwi-rudodebaisu sute-tasu19-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat19-3"
                    "|fr|Etat instr 19-3"
                    "|de|Feldg. Stat.19-3"
                    "|kt|fwi-rudodebaisu sute-tasu19-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat19-4"
                    "|fr|Etat instr 19-4"
                    "|de|Feldg. Stat.19-4"
                    "|kt|fwi-rudodebaisu sute-tasu19-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat19-5"
                    "|fr|Etat instr 19-5"
                    "|de|Feldg. Stat.19-5"
                    "|kt|fwi-rudodebaisu sute-tasu19-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat19-6"
                    "|fr|Etat instr 19-6"
                    "|de|Feldg. Stat.19-6"
                    "|kt|fwi-rudodebaisu sute-tasu19-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat19-7"
                    "|fr|Etat instr 19-7"
                    "|de|Feldg. Stat.19-7"
                    "|kt|fwi-rudodebaisu sute-tasu19-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat19-8"
                    "|fr|Etat instr 19-8"
                    "|de|Feldg. Stat.19-8"
                    "|kt|fwi-rudodebaisu sute-tasu19-8",
     .status = {5}},
};

// Byte 11, group 20: placeholder rows graded 5, with the group number 20 written into each of the
// four sections.
constexpr BitRow kStatus11Bits[] = {
    {.value = 1,
     .description = "Fld dev stat20-1"
                    "|fr|Etat instr 20-1"
                    "|de|Feldg. Stat.20-1"
                    "|kt|fwi-rudodebaisu sute-tasu20-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat20-2"
                    "|fr|Etat instr 20-2"
                    "|de|Feldg. Stat.20-2"
                    "|kt|fwi-rudodebaisu sute-tasu20-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat20-3"
                    "|fr|Etat instr 20-3"
                    "|de|Feldg. Stat.20-3"
                    "|kt|fwi-rudodebaisu sute-tasu20-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat20-4"
                    "|fr|Etat instr 20-4"
                    "|de|Feldg. Stat.20-4"
                    "|kt|fwi-rudodebaisu sute-tasu20-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat20-5"
                    "|fr|Etat instr 20-5"
                    "|de|Feldg. Stat.20-5"
                    "|kt|fwi-rudodebaisu sute-tasu20-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat20-6"
                    "|fr|Etat instr 20-6"
                    "|de|Feldg. Stat.20-6"
                    "|kt|fwi-rudodebaisu sute-tasu20-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat20-7"
                    "|fr|Etat instr 20-7"
                    "|de|Feldg. Stat.20-7"
                    "|kt|fwi-rudodebaisu sute-tasu20-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat20-8"
                    "|fr|Etat instr 20-8"
                    "|de|Feldg. Stat.20-8"
                    "|kt|fwi-rudodebaisu sute-tasu20-8",
     .status = {5}},
};

// Byte 12, group 21: placeholder rows graded 5; bit 64 gives position 7, so its English text is
// "Fld dev stat21-7".
constexpr BitRow kStatus12Bits[] = {
    {.value = 1,
     .description = "Fld dev stat21-1"
                    "|fr|Etat instr 21-1"
                    "|de|Feldg. Stat.21-1"
                    "|kt|fwi-rudodebaisu sute-tasu21-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat21-2"
                    "|fr|Etat instr 21-2"
                    "|de|Feldg. Stat.21-2"
                    "|kt|fwi-rudodebaisu sute-tasu21-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat21-3"
                    "|fr|Etat instr 21-3"
                    "|de|Feldg. Stat.21-3"
                    "|kt|fwi-rudodebaisu sute-tasu21-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat21-4"
                    "|fr|Etat instr 21-4"
                    "|de|Feldg. Stat.21-4"
                    "|kt|fwi-rudodebaisu sute-tasu21-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat21-5"
                    "|fr|Etat instr 21-5"
                    "|de|Feldg. Stat.21-5"
                    "|kt|fwi-rudodebaisu sute-tasu21-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat21-6"
                    "|fr|Etat instr 21-6"
                    "|de|Feldg. Stat.21-6"
                    "|kt|fwi-rudodebaisu sute-tasu21-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat21-7"
                    "|fr|Etat instr 21-7"
                    "|de|Feldg. Stat.21-7"
                    "|kt|fwi-rudodebaisu sute-tasu21-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat21-8"
                    "|fr|Etat instr 21-8"
                    "|de|Feldg. Stat.21-8"
                    "|kt|fwi-rudodebaisu sute-tasu21-8",
     .status = {5}},
};

// Byte 13, group 22: the last placeholder byte; bytes 14 and 15 after it return to alarm texts.
// All rows are graded 5.
constexpr BitRow kStatus13Bits[] = {
    {.value = 1,
     .description = "Fld dev stat22-1"
                    "|fr|Etat instr 22-1"
                    "|de|Feldg. Stat.22-1"
                    "|kt|fwi-rudodebaisu sute-tasu22-1",
     .status = {5}},
    {.value = 2,
     .description = "Fld dev stat22-2"
                    "|fr|Etat instr 22-2"
                    "|de|Feldg. Stat.22-2"
                    "|kt|fwi-rudodebaisu sute-tasu22-2",
     .status = {5}},
    {.value = 4,
     .description = "Fld dev stat22-3"
                    "|fr|Etat instr 22-3"
                    "|de|Feldg. Stat.22-3"
                    "|kt|fwi-rudodebaisu sute-tasu22-3",
     .status = {5}},
    {.value = 8,
     .description = "Fld dev stat22-4"
                    "|fr|Etat instr 22-4"
                    "|de|Feldg. Stat.22-4"
                    "|kt|fwi-rudodebaisu sute-tasu22-4",
     .status = {5}},
    {.value = 16,
     .description = "Fld dev stat22-5"
                    "|fr|Etat instr 22-5"
                    "|de|Feldg. Stat.22-5"
                    "|kt|fwi-rudodebaisu sute-tasu22-5",
     .status = {5}},
    {.value = 32,
     .description = "Fld dev stat22-6"
                    "|fr|Etat instr 22-6"
                    "|de|Feldg. Stat.22-6"
                    "|kt|fwi-rudodebaisu sute-tasu22-6",
     .status = {5}},
    {.value = 64,
     .description = "Fld dev stat22-7"
                    "|fr|Etat instr 22-7"
                    "|de|Feldg. Stat.22-7"
                    "|kt|fwi-rudodebaisu sute-tasu22-7",
     .status = {5}},
    {.value = 128,
     .description = "Fld dev stat22-8"
                    "|fr|Etat instr 22-8"
                    "|de|Feldg. Stat.22-8"
                    "|kt|fwi-rudodebaisu sute-tasu22-8",
     .status = {5}},
};

// Byte 14, group 23: alarm texts again, every row graded 1. Bits 1, 2 and 4 carry the "B>" prefix
// and bits 8 to 128 carry "C>", so within this byte the prefix varies while the class stays the
// same. Bit 1 has the same text and class as bit 128 of byte 5.
constexpr BitRow kStatus14Bits[] = {
    {.value = 1,
     .description = "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722"
                    "|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722"
                    "|fr|B>Calibration basse en dehors des limites A722"
                    "|it|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722",
     .status = {1}},
    {.value = 2,
     .description = "|en|B>MAX. FLOW out of edit limits  A723"
                    "|de|B>MAX DURCHFLUSS außerhalb seiner Editiergrenzen A723"
                    "|fr|B>Débit maximum en dehors des limites A723"
                    "|it|B>MAX. FLOW out of edit limits  A723",
     .status = {1}},
    {.value = 4,
     .description = "|en|B>CALIB. OFFSET out of edit limits  A724"
                    "|de|B>LAGEOFFSET außerhalb seiner Editiergrenzen A724"
                    "|fr|B>Offset position en dehors des limites A724"
                    "|it|B>CALIB. OFFSET out of edit limits  A724",
     .status = {1}},
    {.value = 8,
     .description = "|en|C>URV user limits exceeded  E731"
                    "|de|C>Obere Druckbenutzergrenze überschritten E731"
                    "|fr|C>Err : dépassement haut en pression des limites utilis. E731"
                    "|it|C>Errore: pressione superiore  al limite impostato E731",
     .status = {1}},
    {.value = 16,
     .description = "|en|C>LRV user limits exceeded  E730"
                    "|de|C>Untere Druckbenutzergrenze unterschritten E730"
                    "|fr|C>Err : dépassement bas en pression des limites utilis. E730"
                    "|it|C>Errore: pressione inferiore al limite impostato E730",
     .status = {1}},
    {.value = 32,
     .description = "|en|C>URV-Temp. User limits exceeded  E733"
                    "|de|C>Obere Temp.benutzergrenze überschritten E733"
                    "|fr|C>Err : dépassement haut en températ.des limites utilis. E733"
                    "|it|C>Temperat. Super. al limite impostato dall'utente E733",
     .status = {1}},
    {.value = 64,
     .description = "|en|C>LRV-Temp. User limits exceeded  E732"
                    "|de|C>Untere Temp. Benutzergrenze unterschritten E732"
                    "|fr|C>Err : dépassement bas en températ.des limites utilis. E732"
                    "|it|C>Temperat. Infer. al limite impostato dall'utente E732",
     .status = {1}},
    {.value = 128,
     .description = "|en|C>Current output out of range  E620"
                    "|de|C>Stromausgang außer Nennbereich  E620"
                    "|fr|C>Sortie courant en dehors des valeurs nominales E620"
                    "|it|C>Uscita in corrente fuori range  E620",
     .status = {1}},
};

// Byte 15, group 24: eight rows all graded 1 and all prefixed "C>". Every English section ends in
// a code beginning with W. Bits 4 and 8 share one description, and so do bits 16 and 32.
constexpr BitRow kStatus15Bits[] = {
    {.value = 1,
     .description = "|en|C>Set span too small Not allowed.  W710"
                    "|de|C>Eingestellte Spanne kleiner als erlaubt. W710"
                    "|fr|C>Etendue de mesure (span) trop faible.  W710"
                    "|it|C>Imp. span troppo piccolo - non poss.  W710",
     .status = {1}},
    {.value = 2,
     .description = "|en|C>Downloading - please wait  W106"
                    "|de|C>Download läuft - bitte warten  W106"
                    "|fr|C>Download en cours- attendre  W106"
                    "|it|C>download in corso-attendere  W106",
     .status = {1}},
    {.value = 4,
     .description = "|en|C>Pmin or Pmax ALARM WINDOW out of edit limits W734"
                    "|de|C>Pmin oder Pmax PROZESS außerhalb Editiergrenzen W734"
                    "|fr|C>Err. de configur. en pression des lim. utilisateur W734"
                    "|it|C>Impost. Valore di pressione fuori dai limiti del sens. W734",
     .status = {1}},
    {.value = 8,
     .description = "|en|C>Pmin or Pmax ALARM WINDOW out of edit limits W734"
                    "|de|C>Pmin oder Pmax PROZESS außerhalb Editiergrenzen W734"
                    "|fr|C>Err. de configur. en pression des lim. utilisateur W734"
                    "|it|C>Impost. Valore di pressione fuori dai limiti del sens. W734",
     .status = {1}},
    {.value = 16,
     .description = "|en|C>Tmin or Tmax ALARM WINDOW out of edit limits W735"
                    "|de|C>Tmin oder Tmax PROZESS außerhalb Editiergrenzen W735"
                    "|fr|C>Err. de configur. en température des limites utilis. W735"
                    "|it|C>Impost. Valore di temperatura fuori dai limiti sens. W735",
     .status = {1}},
    {.value = 32,
     .description = "|en|C>Tmin or Tmax ALARM WINDOW out of edit limits W735"
                    "|de|C>Tmin oder Tmax PROZESS außerhalb Editiergrenzen W735"
                    "|fr|C>Err. de configur. en température des limites utilis. W735"
                    "|it|C>Impost. Valore di temperatura fuori dai limiti sens. W735",
     .status = {1}},
    {.value = 64,
     .description = "|en|C>Checksum error in EEPROM: peakhold segment W102"
                    "|de|C>Checksummenfehler im Schleppzeiger- EEPROM W102"
                    "|fr|C>Err. ''checksum'' dans l'EEPROM: indicat. Suivi W102"
                    "|it|C>Checksum error in EEPROM: peakhold segment W102",
     .status = {1}},
    {.value = 128,
     .description = "|en|C>Last Configuration not stored  W700"
                    "|de|C>Letzte Konfigura- tion wurde nicht an- genommen W700"
                    "|fr|C>Dernière Configu- ration non validée  W700"
                    "|it|C>Ultima configurzione non memorizzata W700",
     .status = {1}},
};

// The sixteen byte definitions in byte order. The index n in each name selects kStatusNBits. The
// group G in the label and help is n + 1 for n up to 5 and n + 9 from 6 on; for example,
// xmtr_specific_status_6 gives 15 and xmtr_specific_status_15 gives 24. Every entry shares
// kStatusByteClasses, read-only handling, a one-byte bit-enumerated type and kStatusByteOrder.
// Labels and help texts use untagged English followed by fr, de and kt. No entry sets a unit or
// actions.
constexpr VariableDef kVariables[] = {
    {.name = "xmtr_specific_status_0",
     .label = "Status group 1"
              "|fr|Groupe états 1"
              "|de|Zustandsgruppe 1"
              "|kt|sute-tasu guru-pu1",
     .help = "Field Device Specific Status Byte 1- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 1- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 1- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 1 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus0Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_1",
     .label = "Status group 2"
              "|fr|Groupe états 2"
              "|de|Zustandsgruppe 2"
              "|kt|sute-tasu guru-pu2",
     .help = "Field Device Specific Status Byte 2- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 2- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 2- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 2 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus1Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_2",
     .label = "Status group 3"
              "|fr|Groupe états 3"
              "|de|Zustandsgruppe 3"
              "|kt|sute-tasu guru-pu3",
     .help = "Field Device Specific Status Byte 3- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 3- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 3- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 3 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus2Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_3",
     .label = "Status group 4"
              "|fr|Groupe états 4"
              "|de|Zustandsgruppe 4"
              "|kt|sute-tasu guru-pu4",
     .help = "Field Device Specific Status Byte 4- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 4- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 4- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 4 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus3Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_4",
     .label = "Status group 5"
              "|fr|Groupe états 5"
              "|de|Zustandsgruppe 5"
              "|kt|sute-tasu guru-pu5",
     .help = "Field Device Specific Status Byte 5- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 5- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 5- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 5 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus4Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_5",
     .label = "Status group 6"
              "|fr|Groupe états 6"
              "|de|Zustandsgruppe 6"
              "|kt|sute-tasu guru-pu6",
     .help = "Field Device Specific Status Byte 6- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 6- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 6- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 6 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus5Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_6",
     .label = "Status group 15"
              "|fr|Groupe états 15"
              "|de|Zustandsgruppe 15"
              "|kt|sute-tasu guru-pu15",
     .help = "Field Device Specific Status Byte 15- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 15- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 15- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 15 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus6Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_7",
     .label = "Status group 16"
              "|fr|Groupe états 16"
              "|de|Zustandsgruppe 16"
              "|kt|sute-tasu guru-pu16",
     .help = "Field Device Specific Status Byte 16- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 16- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 16- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 16 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus7Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_8",
     .label = "Status group 17"
              "|fr|Groupe états 17"
              "|de|Zustandsgruppe 17"
              "|kt|sute-tasu guru-pu17",
     .help = "Field Device Specific Status Byte 17- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 17- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 17- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 17 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus8Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_9",
     .label = "Status group 18"
              "|fr|Groupe états 18"
              "|de|Zustandsgruppe 18"
              "|kt|sute-tasu guru-pu18",
     .help = "Field Device Specific Status Byte 18- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 18- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 18- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 18 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus9Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_10",
     .label = "Status group 19"
              "|fr|Groupe états 19"
              "|de|Zustandsgruppe 19"
              "|kt|sute-tasu guru-pu19",
     .help = "Field Device Specific Status Byte 19- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 19- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 19- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 19 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus10Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_11",
     .label = "Status group 20"
              "|fr|Groupe états 20"
              "|de|Zustandsgruppe 20"
              "|kt|sute-tasu guru-pu20",
     .help = "Field Device Specific Status Byte 20- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 20- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 20- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 20 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus11Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_12",
     .label = "Status group 21"
              "|fr|Groupe états 21"
              "|de|Zustandsgruppe 21"
              "|kt|sute-tasu guru-pu21",
     .help = "Field Device Specific Status Byte 21- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 21- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 21- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 21 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus12Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_13",
     .label = "Status group 22"
              "|fr|Groupe états 22"
              "|de|Zustandsgruppe 22"
              "|kt|sute-tasu guru-pu22",
     .help = "Field Device Specific Status Byte 22- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 22- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 22- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 22 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus13Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_14",
     .label = "Status group 23"
              "|fr|Groupe états 23"
              "|de|Zustandsgruppe 23"
              "|kt|sute-tasu guru-pu23",
     .help = "Field Device Specific Status Byte 23- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 23- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 23- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 23 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus14Bits},
     .order = kStatusByteOrder},
    {.name = "xmtr_specific_status_15",
     .label = "Status group 24"
              "|fr|Groupe états 24"
              "|de|Zustandsgruppe 24"
              "|kt|sute-tasu guru-pu24",
     .help = "Field Device Specific Status Byte 24- Data that has Field Device status information relating to: failures / warnings / status of process's."
             "|fr|Octet d'état d'instrument 24- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés."
             "|de|Feldgerätspezifischer Zustand Byte 24- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand."
             "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 24 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     .classes = kStatusByteClasses,
     .handling = HandlingForm::kReadOnly,
     .type = {.code = DDVariableType::BIT_ENUMERATED,
              .size = 1,
              .bits = kStatus15Bits},
     .order = kStatusByteOrder},
};

}  // namespace

// Returns the sixteen definitions in byte order, 0 to 15. The span views a namespace-scope
// constexpr array, so it stays valid for the whole program and element addresses are the same on
// every call.
std::span<const VariableDef> TransmitterStatusVariables() { return kVariables; }

}  // namespace torvelin
