// What the fuzz targets share: the component on an in-memory host, created
// once per process, and a reader of the fuzzer's bytes.
#ifndef TORVELIN_FUZZ_FUZZ_SUPPORT_H_
#define TORVELIN_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "frame/data_model.h"
#include "host/memory/memory_host.h"

namespace torvelin::fuzz {

// The component registered on one in-memory host.
inline memory::MemoryHost& Host() {
  static memory::MemoryHost* host = [] {
    DDDataModel* model = new DDDataModel();
    auto* h = new memory::MemoryHost(model);
    model->Release();
    h->RegisterAll();
    return h;
  }();
  return *host;
}

// Takes bytes from the front of the fuzzer's input.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return size_ == 0; }
  uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  template <class T>
  T Take() {
    T value{};
    const size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }
  // A text of at most max bytes, given by a length byte.
  std::string Text(size_t max) {
    size_t n = Byte();
    if (n > max) n = max;
    if (n > size_) n = size_;
    std::string text(reinterpret_cast<const char*>(data_), n);
    data_ += n;
    size_ -= n;
    return text;
  }
  std::string Rest() {
    std::string text(reinterpret_cast<const char*>(data_), size_);
    data_ += size_;
    size_ = 0;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// Runs f; a host error is the host's answer, any other exception a finding.
template <class F>
void ExpectOnlyHostErrors(F&& f) {
  try {
    f();
  } catch (const HostError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unexpected exception: %s\n", e.what());
    std::abort();
  }
}

}  // namespace torvelin::fuzz

#endif  // TORVELIN_FUZZ_FUZZ_SUPPORT_H_
