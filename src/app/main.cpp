/*
 * Hands the process's arguments to TrovaneMain and returns its exit status.
 */
#include "zov.h"

int main(int argc, char** argv)
{
    return TrovaneMain(argc, argv);
}
