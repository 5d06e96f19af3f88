// The device-variable model as the host receives it: the ten device
// variables, the dynamic variables that follow the current mapping, the
// record of device variable 0 and the one-element index tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/item_names.h"
#include "frame/test_support.h"

namespace torvelin {
namespace {

using Lines = std::vector<std::string>;
using testing::ComponentOnHost;

// The four code variables in slot order: slot i sets the record of dynamic_variables element i +
// 1, and the same order is expected for the kernel's reads.
constexpr const char* kCodeVariables[] = {
    "primary_variable_code", "secondary_variable_code",
    "tertiary_variable_code", "fourth_variable_code"};

// The ten device-variable records are the first ten collections registered,
// in the order of their device-variable codes.
std::string Record(int16_t code) { return std::string(kCollectionNames[code]); }

// "name/kind", or "unset" for an element whose reference was left alone.
std::string RefText(const ObjProp<DDItemRef>& ref) {
  // An unset reference returns before being dereferenced.
  if (!ref.is_set()) return "unset";
  // The kind is printed as its numeric code, so a reference reads like "device_id/0".
  return ref->Name() + "/" + std::to_string(ref->Kind());
}

// One line per element in the host's order, giving "index name/kind"; the order matters because
// the tests compare whole vectors.
Lines ElementRefs(const Ref<DDItemArray>& array) {
  Lines refs;
  for (const Ref<DDArrayElement>& e : array->Elements->items()) {
    refs.push_back(std::to_string(e->Index.get()) + " " + RefText(e->Reference));
  }
  return refs;
}

TEST(DeviceVariablesTest, TransmitterVariablesAreTheTenRecords) {
  ComponentOnHost c;
  Ref<DDItemArray> array = c.ArrayAttrs("transmitter_variables");
  // The help is checked only by prefix because more language segments follow the |fr| marker.
  EXPECT_FALSE(array->Label.is_set());
  EXPECT_TRUE(array->Help->starts_with(
      "Field Device Variable- Digital measurement that changes with respect to "
      "time without user intervention.|fr|"));
  Lines expected;
  for (int i = 0; i < 10; ++i) {
    // Here the element index equals the device-variable code, 0 to 9, whereas dynamic_variables
    // numbers its slots 1 to 4.
    expected.push_back(std::to_string(i) + " " + Record(i) + "/9");
  }
  EXPECT_EQ(ElementRefs(array), expected);
  for (const Ref<DDArrayElement>& e : array->Elements->items()) {
    // Both texts must be set to an empty string, not left unset; is_set is what tells the two
    // apart.
    EXPECT_TRUE(e->Description.is_set() && e->Help.is_set());
    EXPECT_EQ(e->Description.get(), "");
    EXPECT_EQ(e->Help.get(), "");
  }
  EXPECT_TRUE(c.Diagnostics().empty());
}

TEST(DeviceVariablesTest, DynamicVariablesFollowTheFourCodes) {
  ComponentOnHost c;
  struct Case {
    int16_t codes[4];
  };
  // The cases cover all codes at zero, both ends of 0..9, and a repeated code (2 in slots 1 and 4)
  // that makes two elements point to the same record.
  const Case cases[] = {{{0, 0, 0, 0}}, {{3, 5, 9, 1}}, {{9, 8, 7, 6}},
                        {{2, 4, 0, 2}}};
  for (const Case& t : cases) {
    Lines expected;
    for (int slot = 0; slot < 4; ++slot) {
      // One component is reused across cases, so each case overwrites all four codes before
      // building; for codes 3,5,9,1, slot 0 expects "1 " + Record(3) + "/9".
      c.Set(kCodeVariables[slot], Variant::Integer(t.codes[slot]));
      expected.push_back(std::to_string(slot + 1) + " " +
                         Record(t.codes[slot]) + "/9");
    }
    // The kernel is asked for the four codes, in slot order, at every build.
    Ref<DDItemArray> array;
    // ReadsOf collects the variable names the kernel is asked for while the lambda builds the
    // array.
    const Lines reads = c.ReadsOf([&] { array = c.ArrayAttrs("dynamic_variables"); });
    // Full equality rules out both extra reads and skipped reads, so the 2,4,0,2 case still reads
    // all four codes.
    EXPECT_EQ(reads, Lines(std::begin(kCodeVariables), std::end(kCodeVariables)));
    EXPECT_EQ(ElementRefs(array), expected);
    // Unlike transmitter_variables, dynamic_variables sets neither label nor help.
    EXPECT_FALSE(array->Label.is_set());
    EXPECT_FALSE(array->Help.is_set());
  }
  EXPECT_TRUE(c.Diagnostics().empty());
}

// Each pass gives one slot the code 250, which has no record, and zero to the others; that slot's
// element stays unset and exactly one diagnostic names its source line.
TEST(DeviceVariablesTest, DynamicVariablesReportACodeWithNoElementOnce) {
  // One diagnostic line per slot, in slot order, selected by the missing slot.
  const char* const lines[] = {
      "11/17/0a01/QM170a01.ddl:1364, 35: reference evaluates to Nothing",
      "11/17/0a01/QM170a01.ddl:1366, 33: reference evaluates to Nothing",
      "11/17/0a01/QM170a01.ddl:1367, 34: reference evaluates to Nothing",
      "11/17/0a01/QM170a01.ddl:1368, 36: reference evaluates to Nothing"};
  const char* const descriptions[] = {"PV|fr|VP|de|PV|kt|.b.PV.e.",
                                      "SV|fr|SV|de|SV|kt|.b.SV.e.",
                                      "TV|fr|TV|de|TV|kt|.b.TV.e.",
                                      "4V|fr|Var 4|kt|4.b.V.e."};
  const char* const help_starts[] = {"Primary Variable- ", "Secondary Variable- ",
                                     "Tertiary Index into ", "4th Variable- "};
  for (int missing = 0; missing < 4; ++missing) {
    SCOPED_TRACE(missing + 1);
    // A fresh component per pass keeps earlier diagnostics from accumulating.
    ComponentOnHost c;
    Lines expected;
    for (int slot = 0; slot < 4; ++slot) {
      // 250 lies outside the codes 0 to 9 that have records.
      c.Set(kCodeVariables[slot], Variant::Integer(slot == missing ? 250 : 0));
      expected.push_back(std::to_string(slot + 1) + " " +
                         (slot == missing ? "unset" : Record(0) + "/9"));
    }
    Ref<DDItemArray> array = c.ArrayAttrs("dynamic_variables");
    // Exactly one line: the three slots set to code 0 resolve without any diagnostic.
    EXPECT_EQ(c.Diagnostics(), Lines{lines[missing]});
    EXPECT_EQ(ElementRefs(array), expected);
    // Description and help are set whether or not the element resolved.
    for (int slot = 0; slot < 4; ++slot) {
      // Item takes a 0-based position, while the printed index is slot + 1.
      const Ref<DDArrayElement>& e = array->Elements->Item(slot);
      EXPECT_EQ(e->Description.get(), descriptions[slot]);
      EXPECT_TRUE(e->Help->starts_with(help_starts[slot]));
    }
  }
}

TEST(DeviceVariablesTest, DynamicVariablesOnOneObjectFollowEveryRequest) {
  ComponentOnHost c;
  for (const char* code : kCodeVariables) c.Set(code, Variant::Integer(0));
  // The object is created directly and passed to ComputeArrayAttrs twice, bypassing ArrayAttrs, so
  // both builds act on the same host object.
  Ref<HostObject> obj = ComponentOnHost::Fresh<DDItemArray>(
      "dynamic_variables", DDItemKind::ITEM_ARRAY);
  std::string name = "dynamic_variables";
  c.model()->ComputeArrayAttrs(c.kernel(), c.component_model(), name, obj);
  // After this change only element 2 may refer to a different record, and the second build must
  // replace the first build's references instead of keeping them.
  c.Set("secondary_variable_code", Variant::Integer(6));
  c.model()->ComputeArrayAttrs(c.kernel(), c.component_model(), name, obj);
  Ref<DDItemArray> array = As<DDItemArray>(obj);
  // Exactly four lines show the second build did not append to the first one's elements.
  EXPECT_EQ(ElementRefs(array),
            (Lines{"1 var_collection_Pressure1AfterDamping/9",
                   "2 var_collection_Totalizer1Float/9",
                   "3 var_collection_Pressure1AfterDamping/9",
                   "4 var_collection_Pressure1AfterDamping/9"}));
}

TEST(DeviceVariablesTest, OneElementTables) {
  struct Case {
    std::string array;
    std::optional<std::string> label;
    std::string element;
    std::string description;
  };
  // Each table has a single element, with index 1, 86 and 0 respectively; only hart_var's element
  // carries a description.
  const Case cases[] = {
      {"hart_var", std::nullopt, "1 device_id/0",
       "Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e."},
      {"format_table", "FORMAT_TABLE", "86 format/0", ""},
      {"ParamLookupByIndices", std::nullopt, "0 variable_array_val/8", ""},
  };
  ComponentOnHost c;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.array);
    Ref<DDItemArray> array = c.ArrayAttrs(t.array);
    // raw() is compared with an optional, so nullopt requires the label to be unset; only
    // format_table sets one.
    EXPECT_EQ(array->Label.raw(), t.label);
    EXPECT_FALSE(array->Help.is_set());
    EXPECT_EQ(ElementRefs(array), Lines{t.element});
    EXPECT_EQ(array->Elements->Item(0)->Description.raw(), t.description);
    EXPECT_EQ(array->Elements->Item(0)->Help.raw(), "");
  }
}

TEST(DeviceVariablesTest, RecordOfDeviceVariableZero) {
  ComponentOnHost c;
  Ref<DDItemCollection> record =
      c.CollectionAttrs("var_collection_Pressure1AfterDamping");
  // The label and the descriptions are multilingual texts whose segments are separated by |xx|
  // markers, compared whole.
  EXPECT_EQ(record->Label.get(), "Pres|fr|Pression|de|Druck|kt|aturyoku");
  EXPECT_FALSE(record->Help.is_set());
  const Lines expected = {
      "DIGITAL_UNITS dummy_unit/0 Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni",
      "DIGITAL_VALUE parPressure1AfterDamping/0 ",
      "ANALOG_VALUE parCurrentValue/0 AO|fr|AO|de|Analogausgang|kt|.b.AO.e.",
      "PERCENT_RANGE percent_range/0 %-RANGE",
      "SENSOR_UNITS dummy_unit/0 Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto",
      "UPPER_SENSOR_LIMIT dummy_parPressure1UpperCalWritten/0 USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.",
      "LOWER_SENSOR_LIMIT dummy_parPressure1LowerCalWritten/0 LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.",
      "MINIMUM_SPAN sensor_minimum_span/0 Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann",
      "SENSOR_SERIAL_NUMBER sensor_serial_number/0 Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.",
      "ALARM_CODE parAlarmBehaviourValue/0 AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu",
      "TRANSFER_FUNCTION output_transfer_function/0 Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
      "RANGE_UNITS dummy_unit/0 Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni",
      "UPPER_RANGE_VALUE parPressureUpperRangeValue/0 URV|fr|VHE|de|Meßende|kt|.b.URV.e.",
      "LOWER_RANGE_VALUE parPressureLowerRangeValue/0 LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.",
      "DAMPING_VALUE pressure_damping/0 Damp|fr|Amort|de|Dämpfung|kt|dannpinngu",
  };
  Lines members;
  // Members are compared in order; DIGITAL_VALUE has an empty description, hence its trailing
  // space.
  for (const Ref<DDMember>& m : record->Members->items()) {
    members.push_back(m->Name.get() + " " + RefText(m->Reference) + " " +
                      m->Description.get());
    // The member name is printed on failure to identify which help was not empty.
    EXPECT_EQ(m->Help.raw(), "") << m->Name.get();
  }
  EXPECT_EQ(members, expected);
}

// The INDEX variables list the indexes of their array's elements, through
// the variable builder and the kernel's build of the array.
TEST(DeviceVariablesTest, IndexVariablesListTheIndexesOfTheirArrays) {
  ComponentOnHost c;
  struct Case {
    std::string variable;
    std::string array;
    std::vector<int16_t> indexes;
  };
  // Both code variables index all ten transmitter_variables elements, while format_table_index has
  // only 86.
  const Case cases[] = {
      {"transmitter_variable_code_1", "transmitter_variables",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"transmitter_variable_code_4", "transmitter_variables",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"format_table_index", "format_table", {86}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.variable);
    Ref<DDVariable> var = c.VarAttrs(t.variable);
    Ref<DDTypeSpec> ts = var->TypeSpec.get();
    // Stops the case before IndexedArray is dereferenced on the next line.
    ASSERT_TRUE(ts->IndexedArray.get());
    EXPECT_EQ(ts->IndexedArray->Reference->Name(), t.array);
    std::vector<Variant> expected;
    for (int16_t i : t.indexes) expected.push_back(Variant::Integer(i));
    // The valid indexes are integer variants listed in the array's element order.
    EXPECT_EQ(ts->ValidIndexes->values(), expected);
  }
}

}  // namespace
}  // namespace torvelin
