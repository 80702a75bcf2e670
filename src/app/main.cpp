/*
 * Turns the command line into options and runs the app, or prints the error with the usage and
 * returns 2.
 */
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tinyark: %s\n%s", error.c_str(), app::Options::Usage());
    return 2;
  }
  app::App app(*options);
  return app.Run();
}
