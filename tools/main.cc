// torvelin-host: the command-line host of the device description module.
#include <iostream>
#include <string>
#include <vector>

#include "tools/host_cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return torvelin::tools::RunHost(args, std::cout, std::cerr);
}
