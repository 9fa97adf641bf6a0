#pragma once

// The values a program uses for a CONFIG.ini key that is absent. The password is the root
// password of servers installed before each installation drew its own (TVMAN now writes a
// random PASS to CONFIG.ini); a desk whose CONFIG.ini has no PASS still reaches them with it.
namespace ConnectionDefaults {
inline constexpr char Host[] = "localhost";
inline constexpr char Name[] = "torvane";
inline constexpr int Port = 6306;
inline constexpr char User[] = "root";
inline constexpr char Password[] = "mr2tq8vz4nwc07kpxy9@";
} // namespace ConnectionDefaults
