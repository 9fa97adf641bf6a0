#pragma once

// The values a program uses for a CONFIG.ini key that is absent. The password is the
// embedded server's root password that TVMAN sets at installation; it is only ever a
// default here, changed by editing PASS in CONFIG.ini.
namespace ConnectionDefaults {
inline constexpr char Host[] = "localhost";
inline constexpr char Name[] = "torvane";
inline constexpr int Port = 6306;
inline constexpr char User[] = "root";
inline constexpr char Password[] = "mr2tq8vz4nwc07kpxy9@";
} // namespace ConnectionDefaults
