#pragma once

// The system's time zone, read once.
//
// Every DATETIME the database driver hands over becomes a local QDateTime through mktime(), and a
// report reads hundreds of thousands of them. Without TZ in the environment, the C library looks
// at /etc/localtime again (a system call) on each conversion; with TZ=":/etc/localtime" it reads
// the system's zone once and keeps it, and Qt takes that value as the system's zone too. Zone
// rules (summer time included) are the same; only a change of the machine's zone while the
// program runs is seen at its next start. A TZ already set is left as it is.
namespace FusoHorario {

// Call at the start of a program, before any local time is worked out.
void fixaDoSistema();

} // namespace FusoHorario
