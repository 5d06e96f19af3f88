// The device's messages as parActualHighestAlarm lists them: row 0 "no
// message", then every diagnostic message in ascending order of its number.
// Each description carries the message in English, German, French and
// Italian; every section of a message row ends with the message code (A for
// an alarm, W for a warning, E for an error, then the number in three
// digits), and the whole text ends with one blank. The texts are the
// device's own, blanks, quotes and spelling as the device shows them.
#ifndef TORVELIN_VARIABLES_MEASUREMENT_ALARM_ROWS_H_
#define TORVELIN_VARIABLES_MEASUREMENT_ALARM_ROWS_H_

#include "variables/variable_def.h"

namespace torvelin {

// The array length is deduced from the initialiser, so adding or removing a row changes it; there
// are 72 rows now. Numbers are not contiguous, so a row's position is not its number: position 1
// holds 101 and position 17 holds 602. A message has to be found by the first field. Each message
// row's number equals the three digits of the code at the end of its sections, as in 713 and A713.
// Several rows share a text and differ only in that code: 703, 704 and 705 are examples.
inline constexpr EnumRow kActualHighestAlarmRows[] = {
    {0, "|en|  NO ERROR  |de|  KEINE ALARME  |fr|  AUCUN DÉFAUT  |it|  NO ERRORE   "},
    {101, "|en|B>Sensor electronic EEPROM error  A101|de|B>Checksummenfehler im Sensor - EEPROM A101|fr|B>Erreur de l'élec- tronique cellule  A101|it|B>Elettronica sensore in errore  A101 "},
    {102, "|en|C>Checksum error in EEPROM: peakhold segment W102|de|C>Checksummenfehler im Schleppzeiger - EEPROM W102|fr|C>Err. ''checksum'' dans l'EEPROM: indicat. Suivi W102|it|C>Checksum error in EEPROM: peakhold segment W102 "},
    {106, "|en|C>Downloading - please wait  W106|de|C>Download läuft - bitte warten  W106|fr|C>Download en cours- attendre  W106|it|C>download in corso-attendere  W106 "},
    {110, "|en|B>Checksum error in EEPROM:configuration segment A110|de|B>Checksummenfehler im Konfigurations - EEPROM A110|fr|B>Err. ''checksum'' de l'EEPROM :segment configuration A110|it|B>Checksum error in EEPROM:configuration segment A110 "},
    {113, "|en|B>ROM failure in Transmitter electronic A113|de|B>ROM Speicher ist defekt.  A113|fr|B>Erreur Mémoire ROM   A113|it|B>Guasto ROM in elettronica trasmettitore A113 "},
    {115, "|en|C>Sensor overpressure  E115|de|C>Sensor Überdruck   E115|fr|C>Surpression sur la cellule  E115|it|C>Sovrappr. Sensore   E115 "},
    {116, "|en|C>download error repeat download  W116|de|C>Download fehlerhaft  W116|fr|C>Erreur download Répéter download  W116|it|C>Errore download ripetere download  W116 "},
    {120, "|en|C>Sensor low pressure  E120|de|C>Sensor Unterdruck   E120|fr|C>Dépression sur la cellule  E120|it|C>Sensore in depress.  E120 "},
    {121, "|en|B>Checksum Error in factory segment of EEPROM A121|de|B>Checksummenfehler im Fertigungs - EEPROM A121|fr|B>Err. ''checksum'' dans l'EEPROM : segm. Fabricant A121|it|B>Checksum Error nel factory segment della EEPROM A121 "},
    {122, "|en|B>Sensor not connected!  A122|de|B>Sensor Verbindungsfehler, Daten gestört A122|fr|B>Pas de connection cellule !  A122|it|B>Sensore non collegato!  A122 "},
    {130, "|en|B>EEPROM is defect   A130|de|B>EEPROM ist defekt.   A130|fr|B>EEPROM défectueuse   A130|it|B>EEPROM difettosa   A130 "},
    {131, "|en|B>Checksum error in EEPROM: minMAX segment A131|de|B>Checksummenfehler im Editiergrenzen - EEPROM A131|fr|B>Err. ''checksum'' de l'EEPROM: segment minMAX A131|it|B>Checksum error in EEPROM: minMAX segment A131 "},
    {132, "|en|B>Checksum Error in Totalizer EEPROM A132|de|B>Checksummenfehler im Summenzähler - EEPROM A132|fr|B>Checksum Error dans le totalisateur EEPROM A132|it|B>Checksum Error nel Totalizzatore EEPROM A132 "},
    {133, "|en|B>Checksum Error in History EEPROM A133|de|B>Checksummenfehler im History - EEPROM A133|fr|B>Checksum Error dans l'histo. EEPROM A133|it|B>Checksum Error in History EEPROM A133 "},
    {134, "|en|C>EEPROM lifetime WARNING  W134|de|C>EEPROM Lebensdauer WARNUNG  W134|fr|C>EEPROM lifetime WARNING  W134|it|C>EEPROM lifetime WARNING  W134 "},
    {135, "|en|B>Checksum error in EEPROM : FF segment A135|de|B>Checksummenfehler im FF segment EEPROM A135|fr|B>Err. ''checksum'' de l´EEPROM : segment FF A135|it|B>Checksum error in EEPROM : FF segment A135 "},
    {602, "|en|C>Linearizations curve not monoton  W602|de|C>Linearisierungs - Kurve nicht monoton steigend W602|fr|C>Linéarisation : courbe non monotone  W602|it|C>Linearizzazione con curva non monot.  W602 "},
    {604, "|en|C>Linearisation table not valid. At least 2 points W604|de|C>Linearisierungs - Tabelle ungültig. Mind. 2 Punkte W604|fr|C>Linéarisation : table non valide 2 points mini W604|it|C>Tabella linearizz. non valida. Almeno 2 punti W604 "},
    {613, "|en|I>Simulation is active!  W613|de|I>Simulation aktiv   W613|fr|I>Simulation en cours !  W613|it|I>La simulazione è attiva!  W613 "},
    {620, "|en|C>Current output out of range  E620|de|C>Stromausgang außerhalb Nennbereich E620|fr|C>Sortie courant en dehors des valeurs nominales E620|it|C>Uscita in corrente fuori range  E620 "},
    {700, "|en|C>Last Configuration not stored  W700|de|C>Letzte Konfiguration nicht angenommen W700|fr|C>Dernière Configu- ration non validée  W700|it|C>Ultima configurzione non memorizzata W700 "},
    {701, "|en|C>Measuring chain config. exceeds sensor range W701|de|C>Abgleich außerhalb Sensor - nennbereich W701|fr|C>Measuring chain config. exceeds sensor range W701|it|C>Measuring chain config. exceeds sensor range W701 "},
    {702, "|en|C>Kronmem data not consistent  W702|de|C>Kronmem Daten fehlerhaft  W702|fr|C>Données non exploitables dans ''Kronmem'' W702|it|C>DAT con dati non plausibili  W702 "},
    {703, "|en|B>Measurement error   A703|de|B>Messumformungs - Fehler  A703|fr|B>Erreur de mesure   A703|it|B>Measurement error   A703 "},
    {704, "|en|B>Measurement error   A704|de|B>Messumformungs - Fehler  A704|fr|B>Erreur de mesure   A704|it|B>Measurement error   A704 "},
    {705, "|en|B>Measurement error   A705|de|B>Messumformungs - Fehler  A705|fr|B>Erreur de mesure   A705|it|B>Measurement error   A705 "},
    {706, "|en|C>Configuration in Kronmem and device not identical W706|de|C>Konfigurationen Kronmem und Gerät sind ungleich. W706|fr|C>Configuration dans Kronmem et Appareil non identiques W706|it|C>Configuration in Kronmem and device not identical W706 "},
    {707, "|en|B>X-VAL of lin. table out of edit limits A707|de|B>X-WERT der Lin.- tabelle außerhalb Editiergrenzen A707|fr|B>Val. X du tab. de linéarisation hors limites A707|it|B>X-VAL della tabell di linearizz. fuori valori ammes. A707 "},
    {708, "|en|B>HYDR. PRESS MIN. or MAX. out of edit limits A708|de|B>HYDR.DRUCK MIN. oder MAX. außerhalb Editiergrenzen A708|fr|B>Pression hydrost. en dehors des limites cellule A708|it|B>Pressione idrost. fuori dai limiti del range del sens. A708 "},
    {709, "|en|B>EMPTY PRESSURE or FULL PRESSURE out of limits A709|de|B>DRUCK LEER oder DRUCK VOLL außerhalb ihrer Grenzen A709|fr|B>Étalonnage niveau en dehors des limites cellule A709|it|B>Livello lineare impost. fuori dal campo sensore A709 "},
    {710, "|en|C>Set span too small Not allowed.  W710|de|C>Eingestellte Spanne kleiner als erlaubt W710|fr|C>Etendue de mesure (span) trop faible.  W710|it|C>Imp. span troppo piccolo - non poss.  W710 "},
    {711, "|en|B>LRV or URV out of edit limits  A711|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711|fr|B>Gamme de mesure en dehors des limites cellule A711|it|B>Campo di misura fuori dal range del sensore A711 "},
    {712, "|en|B>MAX PRESS. FLOW out of edit limits  A712|de|B>MAX. DRUCK FLUSS außerhalb Editiergrenzen A712|fr|B>Étalonnage flux en dehors des limites cellule A712|it|B>Portata Max - valori pressione fuo. range del sens. A712 "},
    {713, "|en|B>100% POINT level out of edit limits A713|de|B>100% PUNKT Füllstand außerhalb Editiergrenzen A713|fr|B>100% POINT niveau en dehors des limites A713|it|B>Punto 100% livello fuori dai limiti impostabili A713 "},
    {714, "|en|B>Incorrect OP.MODE for SENSOR MEAS.TYPE A714|de|B>BETRIEBSART passt nicht zum SENSORMESSTYP A714|fr|B>Erreur de mode de fonctionnement pour la cellule A714|it|B>Errore del modo operativo del sens.  A714 "},
    {715, "|en|C>Sensor Over- temperature  E715|de|C>Sensor Übertemperatur  E715|fr|C>Température trop élevée au niveau de la cellule E715|it|C>Sovratemp. Del sensore  E715 "},
    {716, "|en|B>Sensor diaphragm broken  A716|de|B>Sensormembran gebrochen  A716|fr|B>Membrane cellule HS  A716|it|B>Membrana del sensore rotta  A716 "},
    {717, "|en|C>Transmitter over temperature  E717|de|C>Elektronik Übertemperatur  E717|fr|C>Température trop élevée au niveau de l'électronique E717|it|C>Trasmettitore in sovratemperatura  E717 "},
    {718, "|en|C>Transmitter under temperature  E718|de|C>Elektronik Untertemperatur  E718|fr|C>Température trop basse au niveau de l'électronique E718|it|C>Trsmettitore sotto il limite di temp.  E718 "},
    {719, "|en|B>Y-VAL of lin. table out of edit limits A719|de|B>Y-WERT der Lin.- tabelle außerhalb Editiergrenzen A719|fr|B>Val. Y du tab. de linéarisation hors limites A719|it|B>Y-VAL della tabell di linearizz. fuori valori ammes. A719 "},
    {720, "|en|C>Sensor under temperature  E720|de|C>Sensor Untertemperatur  E720|fr|C>Température trop basse au niveau de la cellule E720|it|C>Sensore sotto il limite di temp.  E720 "},
    {721, "|en|B>ZERO POSITION level out of edit limits A721|de|B>NULLPUNKT Füllstand außerhalb Editiergrenzen A721|fr|B>ZERO POSITION niveau en dehors des limites A721|it|B>Livello posizione di zero fuori dai ammessi A721 "},
    {722, "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722|fr|B>Calibration basse en dehors des limites A722|it|B>Calibr. di vuoto o di pieno fuori dai limiti ammessi A722 "},
    {723, "|en|B>MAX. FLOW out of edit limits  A723|de|B>MAX DURCHFLUSS außerhalb Editiergrenzen A723|fr|B>Débit maximum en dehors des limites A723|it|B>MAX. Portata con impostazioni fuori dai limiti A723 "},
    {724, "|en|B>CALIB. OFFSET out of edit limits  A724|de|B>LAGEOFFSET außerhalb seiner Editiergrenzen A724|fr|B>OFFSET POSITION en dehors des limites A724|it|B>CALIB. OFFSET con impostazioni fuori dai limiti A724 "},
    {725, "|en|B>Sensor connection error cycle disturbance A725|de|B>Sensor Verbindungsfehler, Takt gestört A725|fr|B>Erreur de connexion avec la cellule A725|it|B>Errore di collegam. al sensore  A725 "},
    {726, "|en|C>Sensor temperature error - overrange  E726|de|C>Temperatur - messumformung übersteuert E726|fr|C>Erreur de la sonde température  E726|it|C>Errore sensore di temperatura  E726 "},
    {727, "|en|C>Sensor pressure error - overrange  E727|de|C>Druckmessumformung übersteuert  E727|fr|C>Err. de la cellule pression  E727|it|C>Errore sensore di pressione  E727 "},
    {728, "|en|B>RAM error   A728|de|B>RAM Fehler   A728|fr|B>Erreur de memoire RAM  A728|it|B>RAM error   A728 "},
    {729, "|en|B>RAM error   A729|de|B>RAM Fehler   A729|fr|B>Erreur de memoire RAM  A729|it|B>RAM error   A729 "},
    {730, "|en|C>LRV user limits exceeded  E730|de|C>Pmin PROZESS unterschritten  E730|fr|C>Err : dépassement bas en pression des limites utilis. E730|it|C>Errore: pressione inferiore al limite impostato E730 "},
    {731, "|en|C>URV user limits exceeded  E731|de|C>Pmax PROZESS überschritten  E731|fr|C>Err : dépassement haut en pression des limites utilis. E731|it|C>Errore: pressione superiore  al limite impostato E731 "},
    {732, "|en|C>LRV-Temp. User limits exceeded  E732|de|C>Tmin PROZESS unterschritten  E732|fr|C>Err : dépassement bas en températ.des limites utilis. E732|it|C>Temperat. Infer. al limite impostato dall'utente E732 "},
    {733, "|en|C>URV-Temp. User limits exceeded  E733|de|C>Tmax PROZESS überschritten  E733|fr|C>Err : dépassement haut en températ.des limites utilis. E733|it|C>Temperat. super. al limite impostato dall'utente E733 "},
    {734, "|en|C>Pmin or Pmax ALARM WINDOW out of edit limits W734|de|C>Pmin oder Pmax PROZESS außerhalb Editiergrenzen W734|fr|C>Err. de configur. des lim.utilisateur de pression W734|it|C>Impost. Valore di pressione fuori dai limiti del sens. W734 "},
    {735, "|en|C>Tmin or Tmax ALARM WINDOW out of edit limits W735|de|C>Tmin oder Tmax PROZESS außerhalb Editiergrenzen W735|fr|C>Err. de configur. en température des limites utilis. W735|it|C>Impost. Valore di temperatura fuori dai limiti sens. W735 "},
    {736, "|en|B>RAM error   A736|de|B>RAM Fehler   A736|fr|B>Erreur de memoire RAM  A736|it|B>RAM error   A736 "},
    {737, "|en|B>Measurement error   A737|de|B>Messumformungs - Fehler  A737|fr|B>Erreur de mesure   A737|it|B>Measurement error   A737 "},
    {738, "|en|B>Measurement error   A738|de|B>Messumformungs - Fehler  A738|fr|B>Erreur de mesure   A738|it|B>Measurement error   A738 "},
    {739, "|en|B>Measurement error   A739|de|B>Messumformungs - Fehler  A739|fr|B>Erreur de mesure   A739|it|B>Measurement error   A739 "},
    {740, "|en|C>Calculation Overflow, bad configuration E740|de|C>Berechnungs- Überlauf, Fehl- konfiguration E740|fr|C>Erreur de calcul ou de configuration  E740|it|C>Calculation Overflow, bad  E740 "},
    {741, "|en|B>TANK HEIGHT out of edit limits A741|de|B>TANKHÖHE außerhalb Editiergrenzen A741|fr|B>HAUTEUR CUVE en dehors des limites A741|it|B>TANK HEIGHT out of edit limits A741 "},
    {742, "|en|B>Sensor connection error (upload)  A742|de|B>Initialisierungs - Fehler des Sensors  A742|fr|B>Erreur lors de l' initialisation de la cellule(upload) A742|it|B>Connessione al sens. in errore (upload) A742 "},
    {743, "|en|B>Electronic PCB error during initialisation A743|de|B>Fehler bei der Initialisierung  A743|fr|B>Erreur dans l' électronique lors de initialisation A743|it|B>Elettronica in errore durante inizializzaz. A743 "},
    {744, "|en|B>Main electronic PCB error  A744|de|B>Hauptelektronik defekt  A744|fr|B>Erreur dans l'électronique principale A744|it|B>Errore della scheda elettronica princip. A744 "},
    {745, "|en|C>Sensor data unknown  W745|de|C>Sensorinformation unbekannt  W745|fr|C>Infos. de la cellule inconnues  W745|it|C>Dati del sensore sconosciuti  W745 "},
    {746, "|en|C>Sensor connection error - initialising  W746|de|C>Neuinitialisierung des Sensors  W746|fr|C>Erreur de connection cellule  W746|it|C>Errore di conness. al sensore - inizializzaz. W746 "},
    {747, "|en|B>Sensor-Software not compatible to electronics A747|de|B>Sensor-Software und Elektronik nicht kompatibel A747|fr|B>Software cellule non compatible avec l'électronique A747|it|B>Sensore e software non compatibile con elettronica A747 "},
    {748, "|en|B>Memory failure in signal processor  A748|de|B>Speicherfehler im Signalprozessor  A748|fr|B>Erreur dans l'électronique  A748|it|B>Guasto memoria nel processore del segnale A748 "},
    {750, "|en|B>Configuration not allowed  A750|de|B>Konfiguration nicht erlaubt  A750|fr|B>Configuration non autorisée  A750|it|B>Configuration non autorizzata  A750 "},
    {801, "|en|DAT not connected   W801|de|Kein DAT angeschlossen  W801|fr|DAT non connecté   W801|it|DAT non collegati   W801 "},
};

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_MEASUREMENT_ALARM_ROWS_H_
