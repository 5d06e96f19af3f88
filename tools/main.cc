// torvelin-host: the command-line host of the device description module.
#include <iostream>
#include <string>
#include <vector>

#include "tools/host_cli.h"

int main(int argc, char** argv) {
  int status = torvelin::tools::kExitFailure;
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    status = torvelin::tools::RunHost(args, std::cout, std::cerr);
  } catch (...) {
    std::cerr << "torvelin-host: internal error\n";
    return torvelin::tools::kExitFailure;
  }
  return status;
}
