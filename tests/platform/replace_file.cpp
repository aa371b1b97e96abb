// replace_file TARGET TEMP TEXT: one durable replace, for tests that watch the
// system calls it makes.
#include "platform/os/durable_replace.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: replace_file TARGET TEMP TEXT\n", stderr);
    return 2;
  }
  if (const auto error = ambrel::os::replaceFileDurably(argv[1], argv[2], argv[3])) {
    std::fprintf(stderr, "%s\n", error->message.c_str());
    return 1;
  }
  return 0;
}
