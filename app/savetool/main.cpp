/*
 * Passes the arguments after the program name, with the standard streams, to run.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/savetool/SaveTool.h"

int main(int argc, char** argv) {
  return wordslice::savetool::run(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                                  std::cout, std::cerr);
}
