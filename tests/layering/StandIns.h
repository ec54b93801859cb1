// The stand-in inventory as a check: the marker lines
// "// stand-in: <subsystem>" in the headers under src/ against the table of
// docs/stand-ins.md (its rows whose first cell is a header path relative to
// src/, the third naming the subsystem: its number first, or "outside").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standins {

struct Entry {
    std::string header;     // relative to src/, '/' separated
    std::string subsystem;  // a number or "outside"
    int line = 0;           // 1-based, in the header or in the document
};

struct Found {
    std::vector<Entry> entries;
    std::vector<std::string> problems;  // malformed or repeated markers or rows
};

// Every marker under root/src.
Found markersUnder(const std::filesystem::path& root);
// Every row of the document's table.
Found rowsOf(const std::string& markdown);

// The disagreements, one message each: a marker without a row, a row
// without a marker, a row and a marker naming different subsystems.
std::vector<std::string> disagreements(const std::vector<Entry>& markers, const std::vector<Entry>& rows);

}  // namespace standins
