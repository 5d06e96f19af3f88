/*
 * Holds one definition per registered method, in registration order, and applies a row to the
 * host's method object. Labels and help texts carry every language in one string, each section
 * marked by a language code between bars. BuildMethodAttributes writes only what a row gives: the
 * label, then the help text. For a row with a class flag it then clears all class flags through
 * the shared procedure and sets the single flag. A row with none of the three leaves the method as
 * the host holds it.
 */
#include "methods/method_attributes.h"

#include "frame/shared_procedures.h"

namespace torvelin {

// The HART library texts start with an untagged English section, the
// device's own texts tag it "|en|".
const std::array<MethodAttributeDef, 46> kMethodAttributes = {{
    {.name = "loop_test",
     .label = "Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto",
     .help = "Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output value."
             "|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une valeur constante."
             "|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert einzustellen."
             "|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu"},
    {.name = "return_to_normal",
     .label = "Aborting return to normal"
              "|fr|Abandon retour norm"
              "|de|Abbruch Rückk. zu normal"
              "|kt|no-marumo-doni modosimasu"},
    {.name = "leave_fixed_current_mode",
     .label = "Leaving fixed crnt mode"
              "|fr|Stie mde courant cst"
              "|de|Ende Fest-Stromausgang"
              "|kt|kotei dennryuumo-dowo owarimasu",
     .help = "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output the tracks the input."
             "|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée."
             "|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    {.name = "warning_message",
     .label = "Set loop to manual"
              "|fr|Mettre bcle en man"
              "|de|Kreis a.Hand nehm."
              "|kt|ru-puwo manyuarunisimasu"},
    {.name = "read_display_mainline_format",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_automatic_mainline_format",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_flow_type", .label = "WRITE_FROM_DEVICE", .class_flag = 1},
    {.name = "read_flow_unit", .label = "READ_FROM_DEVICE", .class_flag = 1},
    {.name = "read_totalizer1_unit",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "read_totalizer2_unit",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_operating_mode",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "read_command50", .label = "READ_FROM_DEVICE", .class_flag = 1},
    {.name = "write_level_type", .label = "WRITE_FROM_DEVICE", .class_flag = 1},
    {.name = "read_simulation_mode",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_pressure_unit",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_flow_unit", .label = "WRITE_FROM_DEVICE", .class_flag = 1},
    {.name = "write_height_unit",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_volume_unit",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_mass_unit", .label = "WRITE_FROM_DEVICE", .class_flag = 1},
    {.name = "write_Lin_Table_index",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "read_Lin_Table_index",
     .label = "READ_FROM_DEVICE",
     .class_flag = 1},
    {.name = "read_Lin_Table", .label = "READ_FROM_DEVICE", .class_flag = 1},
    {.name = "write_measurand_linear",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_measurand_linearized",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "write_measurand_combined",
     .label = "WRITE_FROM_DEVICE",
     .class_flag = 1},
    {.name = "__JOV__ResetCCFMethod",
     .label = "|en|Clear Configuration Changed Flag"
              "|de|Löschen des Konfigurationsmerkers",
     .help = "|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually."
             "|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell zurückgesetzt werden.",
     .class_flag = 9},
    {.name = "postedit_VirtualLevelAdjustDensity"},
    {.name = "postedit_LevelAdjustDensity"},
    {.name = "__JOV__init_download"},
    {.name = "__JOV__pre_download"},
    {.name = "__JOV__post_download"},
    {.name = "__JOV__pre_upload"},
    {.name = "__JOV__post_upload"},
    {.name = "GlobalBehavior_InvokeRefreshAfterReset"},
    {.name = "GlobalBehavior_Reseting"},
    {.name = "GlobalBehavior_Static_Refresh"},
    {.name = "set__JOV__DTM_is_online"},
    {.name = "__JOV__init_unit_table",
     .label = "not important",
     .class_flag = 2},
    {.name = "method_table_modified_lin", .label = "method_table_modified_lin"},
    {.name = "method_table_modified", .label = "method_table_modified"},
    {.name = "abort_ReadTableFromDevice_00",
     .label = "abort_ReadTableFromDevice_StdLin"},
    {.name = "ReadTableFromDevice_00", .label = "ReadTableFromDevice_00"},
    {.name = "abort_WriteTableToDevice_00", .label = "WriteTableToDevice_00"},
    {.name = "WriteTableToDevice_00", .label = "WriteTableToDevice_00"},
    {.name = "m_CopyLocalToDevice_LevelTankDescription",
     .label = "CopyLocalToDevice_LevelTankDescription"},
    {.name = "m_CopyDeviceToLocal_LevelTankDescription",
     .label = "CopyDeviceToLocal_LevelTankDescription"},
}};

// The row comes from kMethodAttributes at the method's registration index; kernel and model serve
// only the flag clearing. A second call with the same row gives the same result, because the flags
// are cleared each time before the one is set.
void BuildMethodAttributes(const MethodAttributeDef& def,
                           const Ref<Kernel>& kernel,
                           const Ref<ComponentModel>& model,
                           const Ref<DDMethod>& method) {
  // The views point at string literals and are copied into the host's strings. A row without a
  // label leaves the host's label untouched and makes no write; the same holds for help.
  if (def.label) method->Label = std::string(*def.label);
  if (def.help) method->Help = std::string(*def.help);
  // -1 marks a row without a flag; the rows here use 1, 2 or 9.
  if (def.class_flag >= 0) {
    // Clearing first drops any flag the method already had. With flags 4 and 9 set beforehand, a
    // WRITE_FROM_DEVICE row writes Flag(0) to Flag(10) as False and then Flag(1) as True, leaving
    // only flag 1.
    ClearMethodClassFlags(kernel, model, method->ClassFlags.get());
    method->ClassFlags->Flag.Set(def.class_flag, true);
  }
}

}  // namespace torvelin
