// A module for the trial load's tests that needs a library beside it
// (test_dependency.cc). It exports none of the four entry points, so that,
// with its dependency whole, it is refused for that alone.
extern "C" int TorvelinTestAnswer();

extern "C" __attribute__((visibility("default"))) int TorvelinTestAsk() {
  return TorvelinTestAnswer();
}
