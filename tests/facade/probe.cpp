// A process that loads the library, makes one invoice and ends. With an argument it shows the version instead.
#include <kwfp/kwfp.h>

int main(int argc, char** /*argv*/) {
  if (argc > 1) PrintKwfpVersion();
  return CKwFpDl("004").GetErrCode() == 0 ? 0 : 3;
}
