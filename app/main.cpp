/*
 * Records the display options, then exits 0 when start-up succeeds, else 1.
 */
#include "app/start_up.h"

int main(int argc, char** argv)
{
    read_command_line(argc, argv);
    return start_up(main_loop) ? 0 : 1;
}
