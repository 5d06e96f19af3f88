// The loop test and its companions: the user fixes the device's analog
// output at a chosen current (command 40 with the primary variable's analog
// value) and gives the loop back afterwards. Two abort methods finish every
// run of the loop test: return_to_normal until the device has accepted a
// current, leave_fixed_current_mode from then on.
//
// A current that cannot be named (the analog value's reference does not
// resolve) is never sent: the body aborts instead. A device that keeps
// refusing to leave the fixed-current mode is given three passes; then the
// method stops without the closing note, since the loop was not returned.
#include "commands/reference.h"
#include "methods/method_frame.h"

namespace torvelin {
namespace {

constexpr int32_t kFixedCurrent = 40;  // enter_exit_fixed_pv_current_mode
constexpr int32_t kValueTooHigh = 3;
constexpr int32_t kValueTooLow = 4;
constexpr int kLeavingPasses = 3;

constexpr std::string_view kReturnToNormal = "return_to_normal";
constexpr std::string_view kLeaveFixedCurrentMode = "leave_fixed_current_mode";

// W1: the warning before the test
constexpr std::string_view kW1 =
    "WARN-Loop should be removed from automatic control"
    "|fr|ATTENTION- Sortir la boucle du mode automatique"
    "|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    "|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
// C: the choice of a current
constexpr std::string_view kC =
    "Choose analog output level"
    "|fr|Choisir le niveau de sortie analogique"
    "|de|Wert Analogausgang wählen"
    "|kt|anarogusyuturyoku reberuwo senntakusitekudasai";
// O: its options
constexpr std::string_view kO =
    "4mA;20mA;Other;End"
    "|fr|4mA;20mA;Autre;Fin"
    "|de|4mA;20mA;Anderer Wert;Ende"
    "|kt|4.b.mA;20mA;.e.sonota;syuuryou";
// V: the prompt for a current of the user's own
constexpr std::string_view kV =
    "Output"
    "|fr|Sortie"
    "|de|Ausgang"
    "|kt|syuturyoku";
// A: the abort notice
constexpr std::string_view kA =
    "Aborting method due to last error"
    "|fr|Abandon dû à la dernière erreur"
    "|de|Abbruch Vorgang wg. letzt. Fehler"
    "|kt|era-niyori tyuusisimasita";
// F: the confirmation; "%0" shows the current the device now holds
constexpr std::string_view kF =
    "Fld dev output is fixed at %0 mA"
    "|fr|La sortie de l'instrument est fixée à %0 mA"
    "|de|Ausgang Feldgerät fest auf %0 mA"
    "|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";
// R: the return notice
constexpr std::string_view kR =
    "Returning fld dev to original output"
    "|fr|Rétablissement signal de sortie originel"
    "|de|Feldgerät zurück zu Original Ausgang"
    "|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";
// N: the closing note
constexpr std::string_view kN =
    "NOTE-Loop may be returned to automatic control"
    "|fr|NOTA- La boucle peut être remise en mode automatique"
    "|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
    "|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
// W2: the stand-alone warning
constexpr std::string_view kW2 =
    "WARN-Remove loop from automatic control before sending. You may return "
    "loop to automatic control after sending."
    "|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre."
    "|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden "
    "autom. Steuerg. ev. wieder einschalten."
    "|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo "
    "kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi "
    "modositekudasai.";

// The analog value of the primary variable, dynamic_variables[1].ANALOG_VALUE,
// at each place it is named.
constexpr ReferenceSite AnalogValueAt(int32_t line, int32_t element_column,
                                      int32_t member_column) {
  return {.array = "dynamic_variables",
          .index = 1,
          .member = "ANALOG_VALUE",
          .element_at = {kCommonMethodsLibraryFile, line, element_column},
          .member_at = {kCommonMethodsLibraryFile, line, member_column}};
}
constexpr ReferenceSite kFourMilliampsSite = AnalogValueAt(64, 79, 85);
constexpr ReferenceSite kTwentyMilliampsSite = AnalogValueAt(68, 79, 85);
constexpr ReferenceSite kOwnValueSite = AnalogValueAt(73, 103, 109);
constexpr ReferenceSite kConfirmationSite = AnalogValueAt(107, 84, 90);
constexpr ReferenceSite kLeavingSite = AnalogValueAt(435, 63, 69);

bool Unresolved(const std::string& name) { return name == kNothingName; }

// ---------------------------------------------------------------------------
// loop_test

enum LoopTestLocal : size_t {
  kStatus,
  kChoice,
  kVarId,
  kUseAbortMethod,
  kDispString1,
  kDispString2,
  kSlen1,
  kSlen2,
};
constexpr LocalDef kLoopTestLocals[] = {
    {"status", LocalDef::Kind::kStatus, 3},
    {"choice", LocalDef::Kind::kLong, 0},
    {"var_id", LocalDef::Kind::kIds, 0},
    {"use_abort_method", LocalDef::Kind::kLong, 0},
    {"disp_string1", LocalDef::Kind::kPrompt, 60},
    {"disp_string2", LocalDef::Kind::kOptions, 60},
    {"slen1", LocalDef::Kind::kLong, 60},
    {"slen2", LocalDef::Kind::kLong, 60},
};

constexpr HandlingCall kLoopTestPrologue[] = {
    {HandlingCall::Kind::kAllResponseCodes, 0, kIgnore},
    {HandlingCall::Kind::kDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kXmtrDevice, kAllBits, kIgnore},
    {HandlingCall::Kind::kXmtrAllResponseCodes, 0, kIgnore},
};

// Aborts, for a current whose variable cannot be named; true: the body
// ends, also in a run whose check cannot fire.
bool AbortUnnamedCurrent(MethodFrame& f) {
  (void)f.ProcessAbort();
  return true;
}

// Sets the current to send from the user's choice; true when the body
// ends.
bool ChooseCurrent(MethodFrame& f) {
  bool ok = false;
  switch (f.Long(kChoice)) {
    case 0:
    case 1: {
      const bool four = f.Long(kChoice) == 0;
      const std::string name =
          f.VariableName(four ? kFourMilliampsSite : kTwentyMilliampsSite);
      if (Unresolved(name)) return AbortUnnamedCurrent(f);
      f->AssignFloat(name, four ? 4 : 20, ok);
      return false;
    }
    case 2: {
      f.Localize(kV);
      const std::string name = f.VariableName(kOwnValueSite);
      if (Unresolved(name)) return AbortUnnamedCurrent(f);
      f.PublishLocals();
      f->GetDeviceVariableValue(f.PromptText(), {}, name);
      return f.Check();
    }
    default:
      return f.ProcessAbort();
  }
}

void LoopTest(MethodFrame& f) {
  bool ok = false;
  if (f.Acknowledge(kW1)) return;
  f->AddAbortMethod(std::string(kReturnToNormal), ok);
  f.SetStatusHandling(kLoopTestPrologue);
  f.Long(kUseAbortMethod) = 0;
  do {
    f.Localize(kC);
    f.LocalizeOptions(kO);
    f.PublishLocals();
    f.Long(kChoice) = f->SelectFromList(f.PromptText(), {}, f.OptionsText());
    if (f.Check()) return;
    if (ChooseCurrent(f)) return;
    if (f.Send(kFixedCurrent, kStatus)) return;

    auto code = [&] { return f.ResponseCode(kStatus); };
    auto retryable = [&] {
      return code() == kValueTooHigh || code() == kValueTooLow;
    };
    if (f.Long(kUseAbortMethod) == 0) {
      if (code() != 0 && !retryable()) {
        if (f.DisplayResponseStatus(kFixedCurrent, code())) return;
        if (f.Delay(2, kA)) return;
        if (f.ProcessAbort()) return;
      }
      if (code() == 0) {
        f->RemoveAbortMethod(std::string(kReturnToNormal), ok);
        f->AddAbortMethod(std::string(kLeaveFixedCurrentMode), ok);
        f.Long(kUseAbortMethod) = 1;
      }
    }
    if (code() != 0) {
      if (f.DisplayResponseStatus(kFixedCurrent, code())) return;
      if (!retryable()) {
        if (f.Delay(2, kA)) return;
        if (f.ProcessAbort()) return;
      }
    } else {
      f.Localize(kF);
      const std::string name = f.VariableName(kConfirmationSite);
      f->VariableId(name, f.VarId());
      if (f.Check()) return;
      f.PublishLocals();
      f->Acknowledge(f.PromptText(), f.VarIds());
      if (f.Check()) return;
    }
  } while (f.Long(kChoice) < 3);
  if (f.ProcessAbort()) return;
}

// ---------------------------------------------------------------------------
// The companions.

constexpr LocalDef kNoteLocals[] = {
    {"disp_string1", LocalDef::Kind::kPrompt, 60},
    {"slen1", LocalDef::Kind::kLong, 60},
};
constexpr LocalDef kWarningLocals[] = {
    {"disp_string1", LocalDef::Kind::kPrompt, 126},
    {"slen1", LocalDef::Kind::kLong, 125},
};

void ReturnToNormal(MethodFrame& f) {
  if (f.Acknowledge(kN)) return;
}

void WarningMessage(MethodFrame& f) {
  if (f.Acknowledge(kW2)) return;
}

enum LeavingLocal : size_t { kLeavingStatus };
constexpr LocalDef kLeavingLocals[] = {
    {"status", LocalDef::Kind::kStatus, 3},
    {"var_id", LocalDef::Kind::kIds, 0},
    {"disp_string1", LocalDef::Kind::kPrompt, 60},
    {"slen1", LocalDef::Kind::kLong, 60},
};

void LeaveFixedCurrentMode(MethodFrame& f) {
  const std::string name = f.VariableName(kLeavingSite);
  if (Unresolved(name)) {
    (void)AbortUnnamedCurrent(f);
    return;
  }
  bool ok = false;
  f->AssignFloat(name, 0, ok);
  f.SetStatusHandling(kLibraryForm);
  int32_t code = 0;
  int refused = 0;
  do {
    if (f.Delay(3, kR)) return;
    if (f.Send(kFixedCurrent, kLeavingStatus)) return;
    code = f.ResponseCode(kLeavingStatus);
    if (code != 0) {
      if (f.DisplayResponseStatus(kFixedCurrent, code)) return;
      // Run as an abort method no check can end this loop: it ends after
      // three refusals, without the note, and reports the abort.
      if (++refused == kLeavingPasses) {
        (void)f.ProcessAbort();
        return;
      }
    }
  } while (code != 0);
  if (f.Acknowledge(kN)) return;
}

constexpr MethodBodyDef kBodies[] = {
    {"loop_test", &LoopTest, kLoopTestLocals},
    {"return_to_normal", &ReturnToNormal, kNoteLocals},
    {"leave_fixed_current_mode", &LeaveFixedCurrentMode, kLeavingLocals},
    {"warning_message", &WarningMessage, kWarningLocals},
};

}  // namespace

std::span<const MethodBodyDef> LoopTestBodies() { return kBodies; }

}  // namespace torvelin
