// A library that a test module needs, found beside it, for the trial load's
// tests of a damaged dependency.
extern "C" __attribute__((visibility("default"))) int TorvelinTestAnswer() {
  return 42;
}
