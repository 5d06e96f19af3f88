// Every variable definition of the component, found by name. The definitions
// live in the folders of their subsystems; each folder hands over its own
// list, and the catalog lays them out in registration order once.
#ifndef TORVELIN_VARIABLES_CATALOG_H_
#define TORVELIN_VARIABLES_CATALOG_H_

#include <span>
#include <string_view>

#include "variables/variable_def.h"

namespace torvelin {

// The definition lists of the subsystems, one function a file.
std::span<const VariableDef> HartIdentityVariables();      // standard/identity.cc
std::span<const VariableDef> HartOutputVariables();        // standard/output.cc
std::span<const VariableDef> UnitsTableVariables();        // standard/units_table.cc
std::span<const VariableDef> CompanyTableVariables();      // standard/company_tables.cc
std::span<const VariableDef> CodeTableVariables();         // standard/code_tables.cc
std::span<const VariableDef> StatusVariables();            // standard/status.cc
std::span<const VariableDef> TransmitterStatusVariables(); // standard/transmitter_status.cc
std::span<const VariableDef> ReservedVariables();          // standard/reserved.cc
std::span<const VariableDef> DeviceIdentificationVariables();  // standard/device_identification.cc
std::span<const VariableDef> SensorVariables();            // standard/sensor.cc
std::span<const VariableDef> ProcessConnectionVariables(); // standard/process_connection.cc
std::span<const VariableDef> PlaceholderVariables();       // standard/placeholders.cc
std::span<const VariableDef> MeasurementChainVariables();  // measurement/measurement_chain.cc
std::span<const VariableDef> FlowAndUnitVariables();       // measurement/flow_units.cc
std::span<const VariableDef> DiagnosticsVariables();       // measurement/diagnostics.cc
std::span<const VariableDef> LevelSelectorVariables();     // level/level_selectors.cc
std::span<const VariableDef> LevelVariables();             // level/level.cc
std::span<const VariableDef> LinearisationToolVariables(); // level/linearisation_tool.cc

// The definitions in the registration order of the 510 variable names;
// nullptr where a variable has no definition (its builder leaves the host
// object untouched).
std::span<const VariableDef* const> VariableDefsInRegistrationOrder();

// The definition of a variable, or nullptr.
const VariableDef* FindVariableDef(std::string_view name);

}  // namespace torvelin

#endif  // TORVELIN_VARIABLES_CATALOG_H_
