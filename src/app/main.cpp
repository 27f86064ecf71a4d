// The executable: the window and the --headless modes arrive with the engine's presentation layer.
#include <cstdio>

int main() {
  std::puts("Stonewatch: the engine is still being built; nothing to play yet.");
  return 1;
}
