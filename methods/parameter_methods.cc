// The twenty single-parameter methods. Nineteen move one device parameter
// by its number: the number goes into variable_array_index, then command 174
// reads the parameter into its variable or command 175 writes the variable's
// value; the twentieth reads the device-variable assignments with command
// 50. None sets status handling, saves values or tests a response code.
#include "methods/method_frame.h"

namespace torvelin {
namespace {

constexpr int32_t kRead = 174;   // read_index_parameter
constexpr int32_t kWrite = 175;  // write_index_parameter
constexpr int32_t kReadAssignments =
    50;  // read_transmitter_variable_assignments

struct ParameterMethod {
  std::string_view name;
  int16_t parameter;  // the number in variable_array_index
  int32_t command;
};

constexpr ParameterMethod kParameterMethods[] = {
    {"read_display_mainline_format", 15, kRead},
    {"write_automatic_mainline_format", 217, kWrite},
    {"write_flow_type", 194, kWrite},
    {"read_flow_unit", 10002, kRead},
    {"read_totalizer1_unit", 10005, kRead},
    {"read_totalizer2_unit", 10006, kRead},
    {"write_operating_mode", 142, kWrite},
    {"write_level_type", 184, kWrite},
    {"read_simulation_mode", 150, kRead},
    {"write_pressure_unit", 81, kWrite},
    {"write_flow_unit", 10002, kWrite},
    {"write_height_unit", 204, kWrite},
    {"write_volume_unit", 118, kWrite},
    {"write_mass_unit", 211, kWrite},
    {"write_Lin_Table_index", 89, kWrite},
    {"read_Lin_Table_index", 89, kRead},
    {"write_measurand_linear", 229, kWrite},
    {"write_measurand_linearized", 230, kWrite},
    {"write_measurand_combined", 231, kWrite},
};

template <size_t I>
void ParameterBody(MethodFrame& f) {
  constexpr ParameterMethod kMethod = kParameterMethods[I];
  f->AssignInteger("variable_array_index", kMethod.parameter);
  if (f.SendCommand(kMethod.command)) return;
}

void ReadCommand50(MethodFrame& f) {
  if (f.SendCommand(kReadAssignments)) return;
}

template <size_t... I>
constexpr auto MakeBodies(std::index_sequence<I...>) {
  return std::array<MethodBodyDef, sizeof...(I) + 1>{
      MethodBodyDef{kParameterMethods[I].name, &ParameterBody<I>}...,
      MethodBodyDef{"read_command50", &ReadCommand50}};
}

constexpr auto kBodies =
    MakeBodies(std::make_index_sequence<std::size(kParameterMethods)>());

}  // namespace

std::span<const MethodBodyDef> ParameterBodies() { return kBodies; }

}  // namespace torvelin
