#pragma once
// The fuzz target of the table reader, shared by the libFuzzer program
// (tests/fuzz) and the bounded run in the suite (tests/data). One input is
// a table file and its memo file packed together:
//
//   byte 0      which memo files exist: bit 0 a .fpt, bit 1 a .dbt (both
//               hold the same bytes)
//   bytes 1-4   length of the table file, little-endian (cut to what is
//               there)
//   then        the table file, then the memo file

#include <string>
#include <string_view>

namespace zelkor::testing {

std::string packTableInput(std::string_view dbf, std::string_view memo, bool fpt, bool dbt);

// Opens the input's table for reading and reads every value; when it
// opens, writes a memo and a record through it, packs it, and opens it
// again, which must then succeed and show those writes. A Failure is the
// expected answer to a damaged file; a crash, a sanitizer report or a
// broken promise (reported by abort()) is a finding.
void runTableInput(std::string_view input);

}  // namespace zelkor::testing
