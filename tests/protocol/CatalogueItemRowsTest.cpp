// Walks every row of the item and growth systems (8, 23, 7, 34, 63 to 65, 33,
// 17, 11, 145, 19, 67, 188, 190, 140, 163, 27 and 12): the catalogue holds
// exactly these rows in these forms; every encoder writes its sample
// arguments byte for byte; every decoder hands its handler the sample values
// (or the packet at its first body byte); a body one byte short fails that
// message alone with the dispatcher's banner. Then the named cases: counted
// lists and their limits, the log lines, the argument checks, the three
// cultivation lines and the pairs that reach no handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueRowWalk.h"

namespace {

using cattest::Body;
using cattest::Bytes;
using cattest::decode;
using cattest::DumpRow;
using cattest::EncodeSample;

// The flag in a table row decides which vocabulary its form uses. Rows marked true have the forms
// empty-body, fixed-fields or one of the counted lists, sometimes with a suffix; rows marked false
// are decoded, raw-pass or no-values. One pair of system and sub id may have a row under each
// flag, and the two rows are independent of each other.
constexpr bool S = true;   // to server
constexpr bool C = false;  // to client

// The tables of the nineteen systems, each in its table's order: ascending
// sub id, the row to the server first.
const std::vector<DumpRow>& tables() {
    // A row reads system id, sub id, direction, form and field types in wire order, with "-" where
    // there are no fields. For example, the request (34, 25) writes uint16, int64, uint16, uint16,
    // uint8, so its body is 2 + 8 + 2 + 2 + 1 = 15 bytes. Tables that look alike still differ: 64
    // and 65 have a reply row for sub id 33 and 63 has none, and sub id 71 takes a uint8 in system
    // 34 but an int32 in system 188. Change one row at a time rather than copying a block.
    static const std::vector<DumpRow> rows = {
        // system 8
        {8, 1, S, "fixed-fields", "int64,int32"},
        {8, 1, C, "decoded", "int64,int8"},
        {8, 2, S, "empty-body", "-"},
        {8, 2, C, "raw-pass", "-"},
        {8, 3, S, "fixed-fields", "int32"},
        {8, 3, C, "decoded", "int64,uint16,int8"},
        {8, 4, S, "fixed-fields", "uint8,uint8"},
        {8, 4, C, "raw-pass", "-"},
        {8, 5, C, "decoded", "uint8,int32"},
        {8, 6, C, "decoded", "int32"},
        {8, 7, S, "fixed-fields", "int64,uint16"},
        {8, 9, C, "raw-pass", "-"},
        {8, 10, C, "decoded", "uint16,uint8"},
        {8, 12, S, "empty-body", "-"},
        {8, 14, C, "raw-pass", "-"},
        {8, 22, C, "decoded", "int8"},
        {8, 24, S, "counted-list-of-records", "int32,int32,count*record"},
        {8, 24, C, "decoded", "int8,string"},
        {8, 35, S, "fixed-fields", "int32,int32"},
        {8, 35, C, "no-values", "-"},
        {8, 36, S, "fixed-fields", "int64,uint16"},
        {8, 36, C, "no-values", "-"},
        {8, 37, S, "empty-body", "-"},
        {8, 38, C, "raw-pass", "-"},
        {8, 100, S, "fixed-fields", "int32,int8"},
        // system 23
        {23, 1, S, "empty-body", "-"},
        {23, 1, C, "raw-pass", "-"},
        {23, 2, S, "fixed-fields", "int64"},
        {23, 2, C, "raw-pass", "-"},
        {23, 3, S, "fixed-fields", "int64"},
        {23, 3, C, "decoded", "int64"},
        {23, 4, S, "fixed-fields", "int64"},
        {23, 4, C, "decoded", "int64,uint8"},
        {23, 5, S, "fixed-fields", "uint8,uint8"},
        {23, 9, S, "empty-body", "-"},
        {23, 10, S, "fixed-fields", "int64,uint8"},
        // system 7
        {7, 1, S, "fixed-fields", "int64"},
        {7, 1, C, "decoded", "uint64"},
        {7, 2, S, "fixed-fields", "int64"},
        {7, 2, C, "decoded", "uint64"},
        {7, 3, C, "raw-pass", "-"},
        {7, 4, S, "empty-body", "-"},
        {7, 5, S, "fixed-fields", "int32"},
        {7, 5, C, "raw-pass", "-"},
        {7, 7, S, "fixed-fields", "int64"},
        {7, 8, S, "empty-body+without-argument-check", "-"},
        {7, 8, C, "raw-pass", "-"},
        {7, 9, S, "fixed-fields", "int64,uint8"},
        {7, 9, C, "decoded", "uint8,uint8"},
        {7, 10, S, "fixed-fields", "int64,uint8"},
        {7, 10, C, "decoded", "uint64"},
        {7, 11, S, "fixed-fields", "int64,int64,uint8,uint8"},
        {7, 11, C, "decoded", "uint8"},
        {7, 12, S, "empty-body+without-argument-check", "-"},
        {7, 12, C, "no-values", "-"},
        {7, 13, S, "fixed-fields", "int64,int64"},
        {7, 13, C, "no-values", "-"},
        {7, 14, S, "fixed-fields", "int64,int64,uint8"},
        {7, 14, C, "decoded", "uint64,uint8"},
        {7, 15, S, "fixed-fields+without-argument-check", "int64,uint8"},
        {7, 15, C, "decoded", "uint64,uint8"},
        {7, 20, S, "fixed-fields", "int32,int32"},
        {7, 20, C, "raw-pass", "-"},
        {7, 21, S, "empty-body+without-argument-check", "-"},
        {7, 22, C, "raw-pass", "-"},
        {7, 23, S, "counted-list-of-keyed-elements", "int8,count*{series:uint64}"},
        {7, 24, C, "raw-pass", "-"},
        {7, 30, C, "raw-pass", "-"},
        {7, 33, S, "fixed-fields+without-argument-check", "int64"},
        {7, 34, C, "decoded", "uint8"},
        {7, 37, S, "fixed-fields+without-argument-check", "int64,int64"},
        {7, 38, C, "decoded", "uint8"},
        {7, 39, S, "fixed-fields+without-argument-check", "int64"},
        {7, 39, C, "raw-pass", "-"},
        {7, 40, S, "fixed-fields+without-argument-check", "int64,uint8"},
        {7, 40, C, "raw-pass", "-"},
        {7, 41, S, "empty-body+without-argument-check", "-"},
        {7, 41, C, "raw-pass", "-"},
        {7, 42, S, "fixed-fields+without-argument-check", "int64"},
        {7, 43, S, "empty-body+without-argument-check", "-"},
        {7, 43, C, "raw-pass", "-"},
        {7, 44, S, "fixed-fields+without-argument-check", "uint8"},
        {7, 44, C, "raw-pass", "-"},
        {7, 45, S, "empty-body+without-argument-check", "-"},
        {7, 45, C, "raw-pass", "-"},
        {7, 46, S, "fixed-fields+without-argument-check", "uint8,int32"},
        {7, 46, C, "raw-pass", "-"},
        {7, 47, S, "fixed-fields+without-argument-check", "int32"},
        {7, 47, C, "raw-pass", "-"},
        {7, 48, S, "fixed-fields+without-argument-check", "int8"},
        {7, 48, C, "raw-pass", "-"},
        {7, 49, S, "fixed-fields+without-argument-check", "int8"},
        {7, 49, C, "raw-pass", "-"},
        {7, 50, S, "empty-body+without-argument-check", "-"},
        {7, 50, C, "raw-pass", "-"},
        {7, 51, S, "fixed-fields+without-argument-check", "int8"},
        {7, 51, C, "raw-pass", "-"},
        {7, 52, S, "fixed-fields", "int32"},
        {7, 52, C, "raw-pass", "-"},
        {7, 53, S, "empty-body+without-argument-check", "-"},
        {7, 53, C, "raw-pass", "-"},
        {7, 54, S, "fixed-fields+without-argument-check", "uint8"},
        {7, 55, S, "fixed-fields", "int32"},
        {7, 55, C, "raw-pass", "-"},
        {7, 66, S, "empty-body+without-argument-check", "-"},
        {7, 66, C, "raw-pass", "-"},
        {7, 67, S, "fixed-fields", "int8,int8,int32"},
        // system 34
        {34, 1, S, "empty-body", "-"},
        {34, 1, C, "raw-pass", "-"},
        {34, 2, S, "fixed-fields", "int32"},
        {34, 2, C, "decoded", "int32,int32,int32"},
        {34, 3, S, "fixed-fields", "int32"},
        {34, 3, C, "decoded", "int32"},
        {34, 4, S, "fixed-fields", "int32,string"},
        {34, 4, C, "decoded", "int32,int32,string"},
        {34, 5, S, "fixed-fields", "int32,int32"},
        {34, 5, C, "raw-pass", "-"},
        {34, 6, S, "empty-body", "-"},
        {34, 6, C, "no-values", "-"},
        {34, 7, C, "raw-pass", "-"},
        {34, 8, S, "fixed-fields", "int32,int32"},
        {34, 9, S, "fixed-fields", "int32"},
        {34, 9, C, "decoded", "int32,int32"},
        {34, 10, S, "fixed-fields", "uint8,uint8,uint8"},
        {34, 10, C, "raw-pass", "-"},
        {34, 11, S, "empty-body+without-argument-check+log-line", "-"},
        {34, 11, C, "raw-pass", "-"},
        {34, 12, S, "fixed-fields", "int32"},
        {34, 12, C, "raw-pass", "-"},
        {34, 13, S, "fixed-fields", "int32,int32"},
        {34, 13, C, "decoded", "int32"},
        {34, 14, S, "fixed-fields", "int32,int64"},
        {34, 14, C, "decoded", "int32,int32,int32"},
        {34, 15, S, "fixed-fields", "int32,int32"},
        {34, 15, C, "decoded", "int32,int32"},
        {34, 16, C, "decoded", "int32"},
        {34, 17, S, "fixed-fields", "int32,int32"},
        {34, 17, C, "decoded", "int32,int32"},
        {34, 18, C, "decoded", "int32,int32,int64"},
        {34, 19, S, "fixed-fields", "int64,int32"},
        {34, 19, C, "decoded", "int64,int32"},
        {34, 20, S, "empty-body", "-"},
        {34, 20, C, "raw-pass", "-"},
        {34, 21, S, "fixed-fields", "int64,int32,int32"},
        {34, 21, C, "raw-pass", "-"},
        {34, 23, S, "fixed-fields", "int64,int32"},
        {34, 23, C, "decoded", "int64,int32"},
        {34, 24, S, "fixed-fields", "int64"},
        {34, 25, S, "fixed-fields", "uint16,int64,uint16,uint16,uint8"},
        {34, 25, C, "decoded", "int32,int32,int32"},
        {34, 26, S, "fixed-fields", "int64,uint8,uint16"},
        {34, 27, C, "decoded", "int32"},
        {34, 28, S, "fixed-fields", "int64,int32,int32"},
        {34, 28, C, "raw-pass", "-"},
        {34, 29, C, "decoded", "int32"},
        {34, 30, S, "empty-body", "-"},
        {34, 30, C, "raw-pass", "-"},
        {34, 31, S, "fixed-fields", "int32"},
        {34, 31, C, "decoded", "int32"},
        {34, 32, S, "fixed-fields", "int32"},
        {34, 32, C, "raw-pass", "-"},
        {34, 33, S, "fixed-fields", "uint64"},
        {34, 33, C, "decoded", "int32,uint64"},
        {34, 34, S, "fixed-fields", "uint64"},
        {34, 34, C, "decoded", "uint64"},
        {34, 35, C, "decoded", "int32,uint32"},
        {34, 39, S, "fixed-fields", "uint8,int32,int32"},
        {34, 39, C, "raw-pass", "-"},
        {34, 40, S, "fixed-fields", "int32,int64"},
        {34, 40, C, "decoded", "int32,int32,int32,uint8,int32,uint8"},
        {34, 41, S, "fixed-fields", "int32,int64"},
        {34, 41, C, "decoded", "int32"},
        {34, 42, S, "empty-body", "-"},
        {34, 42, C, "raw-pass", "-"},
        {34, 43, S, "fixed-fields", "int32,int64,int64"},
        {34, 43, C, "decoded", "int32,int64"},
        {34, 44, S, "empty-body", "-"},
        {34, 44, C, "decoded", "uint8,int64,int64"},
        {34, 45, S, "fixed-fields", "int64"},
        {34, 45, C, "raw-pass", "-"},
        {34, 46, C, "decoded", "uint8"},
        {34, 47, C, "raw-pass", "-"},
        {34, 48, C, "decoded", "uint8,int32"},
        {34, 49, C, "decoded", "int32,int32,int32"},
        {34, 50, C, "decoded", "int32"},
        {34, 51, C, "decoded", "uint8,int32"},
        {34, 52, C, "raw-pass", "-"},
        {34, 53, C, "decoded", "int32,uint8,int32"},
        {34, 54, S, "fixed-fields", "uint8"},
        {34, 54, C, "raw-pass", "-"},
        {34, 55, S, "empty-body", "-"},
        {34, 57, S, "fixed-fields", "uint8,uint8"},
        {34, 57, C, "raw-pass", "-"},
        {34, 58, S, "counted-list-of-records", "uint8,count*record"},
        {34, 58, C, "raw-pass", "-"},
        {34, 59, S, "fixed-fields", "int32"},
        {34, 59, C, "decoded", "uint8"},
        {34, 60, S, "empty-body", "-"},
        {34, 60, C, "raw-pass", "-"},
        {34, 61, S, "empty-body", "-"},
        {34, 61, C, "decoded", "int32,int32,int32,int32,uint8"},
        {34, 62, S, "fixed-fields", "int8"},
        {34, 62, C, "decoded", "int8,int32,int32,int32,int32,int32,int32"},
        {34, 63, S, "empty-body", "-"},
        {34, 63, C, "raw-pass", "-"},
        {34, 64, S, "fixed-fields", "int64,uint8"},
        {34, 65, S, "fixed-fields", "int64,uint8"},
        {34, 66, C, "raw-pass", "-"},
        {34, 67, C, "decoded", "int32"},
        {34, 68, C, "decoded", "int32"},
        {34, 69, S, "empty-body", "-"},
        {34, 69, C, "raw-pass", "-"},
        {34, 70, S, "fixed-fields", "int32"},
        {34, 70, C, "raw-pass", "-"},
        {34, 71, S, "fixed-fields", "uint8"},
        {34, 71, C, "raw-pass", "-"},
        {34, 100, S, "empty-body", "-"},
        {34, 100, C, "raw-pass", "-"},
        {34, 101, S, "fixed-fields", "int32"},
        {34, 101, C, "raw-pass", "-"},
        // system 63
        {63, 1, S, "empty-body", "-"},
        {63, 1, C, "raw-pass", "-"},
        {63, 4, S, "fixed-fields", "int32"},
        {63, 4, C, "decoded", "int32"},
        {63, 17, S, "fixed-fields", "int32,string"},
        {63, 17, C, "raw-pass", "-"},
        {63, 18, S, "fixed-fields", "uint64"},
        {63, 18, C, "decoded", "uint64"},
        {63, 19, S, "fixed-fields", "uint64"},
        {63, 19, C, "decoded", "uint64"},
        {63, 23, C, "raw-pass", "-"},
        {63, 24, C, "decoded", "int32,uint8,int32"},
        {63, 26, S, "fixed-fields", "uint8,uint8"},
        {63, 26, C, "raw-pass", "-"},
        {63, 27, S, "counted-list-of-records", "uint8,count*record"},
        {63, 27, C, "raw-pass", "-"},
        {63, 31, S, "fixed-fields", "uint8"},
        {63, 31, C, "raw-pass", "-"},
        {63, 32, S, "empty-body", "-"},
        {63, 33, S, "fixed-fields", "int32"},
        {63, 34, S, "empty-body", "-"},
        {63, 34, C, "raw-pass", "-"},
        {63, 35, S, "empty-body", "-"},
        {63, 35, C, "decoded", "int32,int32,int32,int32,uint8"},
        {63, 36, S, "fixed-fields", "int8"},
        {63, 36, C, "decoded", "int8,int32,int32,int32,int32,int32,int32"},
        {63, 37, S, "empty-body", "-"},
        {63, 37, C, "raw-pass", "-"},
        {63, 38, S, "fixed-fields", "int64,uint8"},
        {63, 39, S, "fixed-fields", "int64,uint8"},
        {63, 40, C, "decoded", "int32"},
        {63, 41, C, "decoded", "int32"},
        {63, 42, S, "empty-body", "-"},
        {63, 42, C, "raw-pass", "-"},
        {63, 43, S, "fixed-fields", "int32"},
        {63, 43, C, "raw-pass", "-"},
        {63, 44, S, "fixed-fields", "uint8"},
        {63, 44, C, "raw-pass", "-"},
        {63, 100, S, "empty-body", "-"},
        {63, 100, C, "raw-pass", "-"},
        {63, 101, S, "fixed-fields", "int32"},
        {63, 101, C, "raw-pass", "-"},
        // system 64
        {64, 1, S, "empty-body", "-"},
        {64, 1, C, "raw-pass", "-"},
        {64, 4, S, "fixed-fields", "int32"},
        {64, 4, C, "decoded", "int32"},
        {64, 17, S, "fixed-fields", "int32,string"},
        {64, 17, C, "raw-pass", "-"},
        {64, 18, S, "fixed-fields", "uint64"},
        {64, 18, C, "decoded", "uint64"},
        {64, 19, S, "fixed-fields", "uint64"},
        {64, 19, C, "decoded", "uint64"},
        {64, 23, C, "raw-pass", "-"},
        {64, 24, C, "decoded", "int32,uint8,int32"},
        {64, 26, S, "fixed-fields", "uint8,uint8"},
        {64, 26, C, "raw-pass", "-"},
        {64, 27, S, "counted-list-of-records", "uint8,count*record"},
        {64, 27, C, "raw-pass", "-"},
        {64, 31, S, "fixed-fields", "uint8"},
        {64, 31, C, "raw-pass", "-"},
        {64, 32, S, "empty-body", "-"},
        {64, 33, S, "fixed-fields", "int32"},
        {64, 33, C, "decoded", "uint8"},
        {64, 34, S, "empty-body", "-"},
        {64, 34, C, "raw-pass", "-"},
        {64, 35, S, "empty-body", "-"},
        {64, 35, C, "decoded", "int32,int32,int32,int32,uint8"},
        {64, 36, S, "fixed-fields", "int8"},
        {64, 36, C, "decoded", "int8,int32,int32,int32,int32,int32,int32"},
        {64, 37, S, "empty-body", "-"},
        {64, 37, C, "raw-pass", "-"},
        {64, 38, S, "fixed-fields", "int64,uint8"},
        {64, 39, S, "fixed-fields", "int64,uint8"},
        {64, 40, C, "decoded", "int32"},
        {64, 41, C, "decoded", "int32"},
        {64, 42, S, "empty-body", "-"},
        {64, 42, C, "raw-pass", "-"},
        {64, 43, S, "fixed-fields", "int32"},
        {64, 43, C, "raw-pass", "-"},
        {64, 44, S, "fixed-fields", "uint8"},
        {64, 44, C, "raw-pass", "-"},
        {64, 100, S, "empty-body", "-"},
        {64, 100, C, "raw-pass", "-"},
        {64, 101, S, "fixed-fields", "int32"},
        {64, 101, C, "raw-pass", "-"},
        // system 65
        {65, 1, S, "empty-body", "-"},
        {65, 1, C, "raw-pass", "-"},
        {65, 4, S, "fixed-fields", "int32"},
        {65, 4, C, "decoded", "int32"},
        {65, 17, S, "fixed-fields", "int32,string"},
        {65, 17, C, "raw-pass", "-"},
        {65, 18, S, "fixed-fields", "uint64"},
        {65, 18, C, "decoded", "uint64"},
        {65, 19, S, "fixed-fields", "uint64"},
        {65, 19, C, "decoded", "uint64"},
        {65, 23, C, "raw-pass", "-"},
        {65, 24, C, "decoded", "int32,uint8,int32"},
        {65, 26, S, "fixed-fields", "uint8,uint8"},
        {65, 26, C, "raw-pass", "-"},
        {65, 27, S, "counted-list-of-records", "uint8,count*record"},
        {65, 27, C, "raw-pass", "-"},
        {65, 31, S, "fixed-fields", "uint8"},
        {65, 31, C, "raw-pass", "-"},
        {65, 32, S, "empty-body", "-"},
        {65, 33, S, "fixed-fields", "int32"},
        {65, 33, C, "decoded", "uint8"},
        {65, 34, S, "empty-body", "-"},
        {65, 34, C, "raw-pass", "-"},
        {65, 35, S, "empty-body", "-"},
        {65, 35, C, "decoded", "int32,int32,int32,int32,uint8"},
        {65, 36, S, "fixed-fields", "int8"},
        {65, 36, C, "decoded", "int8,int32,int32,int32,int32,int32,int32"},
        {65, 37, S, "empty-body", "-"},
        {65, 37, C, "raw-pass", "-"},
        {65, 38, S, "fixed-fields", "int64,uint8"},
        {65, 39, S, "fixed-fields", "int64,uint8"},
        {65, 40, C, "decoded", "int32"},
        {65, 41, C, "decoded", "int32"},
        {65, 42, S, "empty-body", "-"},
        {65, 42, C, "raw-pass", "-"},
        {65, 43, S, "fixed-fields", "int32"},
        {65, 43, C, "raw-pass", "-"},
        {65, 44, S, "fixed-fields", "uint8"},
        {65, 44, C, "raw-pass", "-"},
        {65, 100, S, "empty-body", "-"},
        {65, 100, C, "raw-pass", "-"},
        {65, 101, S, "fixed-fields", "int32"},
        {65, 101, C, "raw-pass", "-"},
        // system 33
        {33, 1, S, "fixed-fields", "int8"},
        {33, 1, C, "raw-pass", "-"},
        {33, 2, S, "fixed-fields", "int16"},
        {33, 2, C, "raw-pass", "-"},
        {33, 3, S, "fixed-fields", "int16,uint8"},
        {33, 3, C, "raw-pass", "-"},
        {33, 4, S, "fixed-fields", "int16"},
        {33, 4, C, "raw-pass", "-"},
        {33, 5, S, "fixed-fields", "int16,uint8"},
        {33, 5, C, "raw-pass", "-"},
        {33, 6, S, "counted-list-of-plain-values", "uint8,count*(int16)"},
        {33, 6, C, "raw-pass", "-"},
        {33, 7, S, "fixed-fields", "int16"},
        {33, 7, C, "raw-pass", "-"},
        {33, 8, S, "fixed-fields", "int16,int32,int8"},
        {33, 8, C, "raw-pass", "-"},
        {33, 9, S, "fixed-fields", "int16"},
        {33, 9, C, "raw-pass", "-"},
        {33, 10, S, "fixed-fields", "int16,int8"},
        {33, 10, C, "decoded", "uint8,uint8,int32,string,uint8,int32,uint16,uint32"},
        {33, 11, S, "fixed-fields", "int8"},
        {33, 11, C, "decoded", "uint8,uint8"},
        {33, 12, S, "fixed-fields", "int8"},
        {33, 12, C, "decoded", "uint8"},
        {33, 13, S, "fixed-fields", "int16"},
        {33, 13, C, "raw-pass", "-"},
        {33, 14, S, "fixed-fields", "int8"},
        {33, 14, C, "decoded", "int32,int32"},
        {33, 15, C, "decoded", "int32,uint64,string"},
        {33, 16, C, "raw-pass", "-"},
        {33, 17, C, "no-values", "-"},
        // system 17
        {17, 1, S, "empty-body+without-argument-check", "-"},
        {17, 1, C, "raw-pass", "-"},
        {17, 2, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {17, 2, C, "raw-pass", "-"},
        {17, 3, S, "empty-body+without-argument-check", "-"},
        {17, 4, S, "empty-body+without-argument-check", "-"},
        {17, 4, C, "raw-pass", "-"},
        {17, 5, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {17, 5, C, "raw-pass", "-"},
        {17, 6, S, "empty-body+without-argument-check", "-"},
        // system 11
        {11, 1, S, "empty-body", "-"},
        {11, 1, C, "raw-pass", "-"},
        {11, 2, S, "fixed-fields", "uint8,uint8"},
        {11, 2, C, "raw-pass", "-"},
        {11, 3, S, "fixed-fields", "uint8"},
        {11, 3, C, "raw-pass", "-"},
        {11, 4, S, "fixed-fields", "uint8,uint8,uint8"},
        {11, 4, C, "raw-pass", "-"},
        // system 145
        {145, 1, S, "fixed-fields+without-argument-check", "int16"},
        {145, 1, C, "raw-pass", "-"},
        {145, 2, S, "fixed-fields+without-argument-check", "int16"},
        {145, 2, C, "raw-pass", "-"},
        {145, 3, S, "fixed-fields+without-argument-check", "int16"},
        {145, 3, C, "raw-pass", "-"},
        {145, 4, S, "fixed-fields+without-argument-check", "int16"},
        {145, 4, C, "raw-pass", "-"},
        // system 19
        {19, 1, S, "fixed-fields", "uint8"},
        {19, 1, C, "raw-pass", "-"},
        {19, 9, S, "fixed-fields", "int32"},
        {19, 9, C, "decoded", "int32"},
        {19, 10, S, "fixed-fields", "int64"},
        {19, 10, C, "decoded", "int64"},
        {19, 11, S, "fixed-fields", "int64"},
        {19, 11, C, "decoded", "int64"},
        {19, 18, S, "empty-body", "-"},
        {19, 18, C, "decoded", "int32,int32,int32,int32,uint8"},
        {19, 19, S, "fixed-fields", "int8"},
        {19, 19, C, "decoded", "int8,int32,int32,int32,int32,int32,int32"},
        {19, 20, C, "decoded", "int32"},
        {19, 21, C, "decoded", "int32"},
        {19, 22, C, "raw-pass", "-"},
        {19, 26, C, "raw-pass", "-"},
        {19, 30, S, "empty-body", "-"},
        {19, 30, C, "raw-pass", "-"},
        {19, 31, S, "fixed-fields", "uint8"},
        {19, 31, C, "raw-pass", "-"},
        {19, 32, S, "empty-body", "-"},
        {19, 33, S, "fixed-fields", "int32"},
        {19, 33, C, "raw-pass", "-"},
        {19, 50, S, "fixed-fields", "uint8,uint8,uint8"},
        {19, 50, C, "raw-pass", "-"},
        {19, 51, S, "empty-body", "-"},
        {19, 51, C, "raw-pass", "-"},
        {19, 52, C, "raw-pass", "-"},
        {19, 53, C, "raw-pass", "-"},
        {19, 54, S, "fixed-fields", "uint8"},
        {19, 54, C, "raw-pass", "-"},
        {19, 100, S, "empty-body", "-"},
        {19, 100, C, "raw-pass", "-"},
        {19, 101, S, "fixed-fields", "int32"},
        {19, 101, C, "raw-pass", "-"},
        {19, 200, S, "fixed-fields+without-argument-check", "uint8"},
        {19, 200, C, "raw-pass", "-"},
        {19, 201, S, "fixed-fields", "uint8,uint8,uint8"},
        {19, 201, C, "raw-pass", "-"},
        {19, 202, C, "raw-pass", "-"},
        // system 67
        {67, 1, S, "empty-body+without-argument-check", "-"},
        {67, 1, C, "raw-pass", "-"},
        {67, 4, S, "fixed-fields+without-argument-check", "int32"},
        {67, 4, C, "raw-pass", "-"},
        {67, 35, S, "empty-body+without-argument-check", "-"},
        {67, 35, C, "raw-pass", "-"},
        {67, 36, S, "fixed-fields+without-argument-check", "int8"},
        {67, 36, C, "raw-pass", "-"},
        {67, 37, S, "empty-body+without-argument-check", "-"},
        {67, 37, C, "raw-pass", "-"},
        {67, 40, C, "raw-pass", "-"},
        {67, 41, C, "raw-pass", "-"},
        // system 188
        {188, 1, S, "empty-body+without-argument-check", "-"},
        {188, 1, C, "raw-pass", "-"},
        {188, 2, S, "fixed-fields+without-argument-check", "int32"},
        {188, 2, C, "raw-pass", "-"},
        {188, 25, S, "fixed-fields+without-argument-check", "uint16,int64,uint16,uint16,uint8"},
        {188, 31, S, "fixed-fields+without-argument-check", "int32"},
        {188, 31, C, "raw-pass", "-"},
        {188, 33, S, "fixed-fields+without-argument-check", "uint64"},
        {188, 33, C, "raw-pass", "-"},
        {188, 34, S, "fixed-fields+without-argument-check", "uint64"},
        {188, 34, C, "raw-pass", "-"},
        {188, 61, S, "empty-body+without-argument-check", "-"},
        {188, 61, C, "raw-pass", "-"},
        {188, 62, S, "fixed-fields+without-argument-check", "int8"},
        {188, 62, C, "raw-pass", "-"},
        {188, 63, S, "empty-body+without-argument-check", "-"},
        {188, 63, C, "raw-pass", "-"},
        {188, 69, S, "empty-body+without-argument-check", "-"},
        {188, 69, C, "raw-pass", "-"},
        {188, 70, S, "fixed-fields+without-argument-check", "int32"},
        {188, 70, C, "raw-pass", "-"},
        {188, 71, S, "fixed-fields+without-argument-check", "int32"},
        // system 190
        {190, 1, S, "empty-body+without-argument-check", "-"},
        {190, 1, C, "raw-pass", "-"},
        {190, 18, S, "fixed-fields+without-argument-check", "uint64"},
        {190, 18, C, "raw-pass", "-"},
        {190, 19, S, "fixed-fields+without-argument-check", "uint64"},
        {190, 19, C, "raw-pass", "-"},
        {190, 35, S, "empty-body+without-argument-check", "-"},
        {190, 35, C, "raw-pass", "-"},
        {190, 36, S, "fixed-fields+without-argument-check", "int8"},
        {190, 36, C, "raw-pass", "-"},
        {190, 40, C, "raw-pass", "-"},
        {190, 41, C, "raw-pass", "-"},
        // system 140
        {140, 1, S, "fixed-fields+without-argument-check", "uint16"},
        {140, 1, C, "raw-pass", "-"},
        {140, 2, S, "empty-body+without-argument-check", "-"},
        {140, 2, C, "raw-pass", "-"},
        {140, 3, S, "fixed-fields+without-argument-check", "uint16"},
        {140, 3, C, "raw-pass", "-"},
        {140, 4, S, "fixed-fields+without-argument-check", "uint16,int32"},
        {140, 4, C, "raw-pass", "-"},
        {140, 5, S, "fixed-fields+without-argument-check", "uint16,uint8"},
        {140, 5, C, "raw-pass", "-"},
        {140, 6, C, "raw-pass", "-"},
        {140, 7, C, "raw-pass", "-"},
        {140, 8, S, "counted-list-of-plain-values+without-argument-check", "int32,uint16,count*(int32)"},
        {140, 9, C, "raw-pass", "-"},
        {140, 10, C, "raw-pass", "-"},
        {140, 11, S, "counted-list-of-plain-values+without-argument-check", "int16,uint8,uint16,count*(int32)"},
        {140, 12, S, "empty-body+without-argument-check", "-"},
        {140, 12, C, "raw-pass", "-"},
        {140, 13, S, "fixed-fields+without-argument-check", "uint8"},
        {140, 13, C, "raw-pass", "-"},
        {140, 14, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {140, 14, C, "raw-pass", "-"},
        // system 163
        {163, 1, S, "empty-body", "-"},
        {163, 1, C, "raw-pass", "-"},
        {163, 2, S, "fixed-fields+without-argument-check", "uint16"},
        {163, 2, C, "decoded", "uint8,uint16"},
        {163, 3, S, "fixed-fields+without-argument-check", "uint16"},
        {163, 4, C, "raw-pass", "-"},
        {163, 5, S, "fixed-fields+without-argument-check", "uint16"},
        {163, 5, C, "raw-pass", "-"},
        // system 27
        {27, 1, S, "empty-body", "-"},
        {27, 1, C, "raw-pass", "-"},
        {27, 2, S, "fixed-fields", "int64"},
        {27, 3, S, "fixed-fields", "uint16"},
        {27, 3, C, "decoded", "int32"},
        {27, 4, S, "fixed-fields", "int64,int8,int32"},
        {27, 5, S, "fixed-fields", "int64,int32,int16"},
        {27, 5, C, "decoded", "int8,int64,int32"},
        {27, 6, S, "fixed-fields", "int8,int8,int8,int8"},
        {27, 6, C, "raw-pass", "-"},
        {27, 7, S, "fixed-fields", "int64,int8,uint32,int16"},
        {27, 8, S, "empty-body+without-argument-check+log-line", "-"},
        {27, 8, C, "decoded", "int32"},
        // system 12
        {12, 1, S, "fixed-fields", "int8,int32,int32"},
        {12, 1, C, "raw-pass", "-"},
        {12, 7, S, "empty-body", "-"},
        {12, 8, S, "counted-list-of-records", "int32,count*record"},
        {12, 11, S, "fixed-fields", "int8"},
        {12, 11, C, "raw-pass", "-"},
    };
    return rows;
}

// These are the first numbers of the rows in tables(), each once. The set goes to the catalogue
// comparison together with the rows, so a system added to or removed from the tables has to change
// here too.
const std::set<int>& systems() {
    static const std::set<int> ids = {7, 8, 11, 12, 17, 19, 23, 27, 33, 34, 63, 64, 65, 67, 140, 145, 163, 188, 190};
    return ids;
}

// A record as a feature's own list element builds it: it writes itself.
Value byteRecord(std::uint8_t index) {
    // The lambda captures the index by value because it runs when the record is written, long
    // after this function's parameter is gone. The uint8_t parameter lets values above 127 through
    // unchanged: byteRecord(250) writes the single byte 250.
    return Value::record([=](native::NetPacket& p) { p.writeByte(index); }, "kept");
}
// Builds a record of two fields of different width, so that swapped or wrongly sized fields change
// the body. pairRecord(1, -2) writes four bytes for 1 and two for -2, six bytes in all.
Value pairRecord(std::int32_t a, std::int16_t b) {
    return Value::record(
        [=](native::NetPacket& p) {
            // The int32 goes out before the int16. The expected bodies in listSample spell out the
            // same order, so the two must change together.
            p.writeInt(a);
            p.writeShort(b);
        },
        "pair");
}

// This number is above INT64_MAX (9223372036854775807) and 616 below 2 to the 64th, so read as a
// signed 64-bit value it would turn into -616. It is no multiple of 2048, the step between doubles
// of this size, so passing it through a double would change it as well. Only a path that stays in
// uint64 keeps it whole.
constexpr std::uint64_t kBigSeries = 18446744073709551000u;

// The rows whose arguments are more than one scalar per field.
std::optional<EncodeSample> listSample(const DumpRow& r) {
    // Two one-byte records shared by the four cases below that have the same layout, a uint8 count
    // and then the records. The value 250 also shows that the byte is written unsigned.
    const Value twoKept = Value::list({byteRecord(4), byteRecord(250)});
    // The key joins both ids into one number: (8, 24) becomes 8 * 1000 + 24 = 8024 and (140, 11)
    // becomes 140011. It is unique while sub ids stay below 1000; the largest in the tables is
    // 202. The direction is not part of the key, so the samples here are meant for encoders alone.
    switch (r.sys * 1000 + r.sub) {
        case 8024:
            // The second argument, 2, is the count and sits after another int32, so the count is
            // not the first field of this body. The body is 4 + 4 bytes and two records of six, 20
            // bytes together. The negative numbers in both record fields show that the sign
            // survives.
            return EncodeSample{{-7, 2, Value::list({pairRecord(1, -2), pairRecord(-3, 4)})},
                                Body().i32(-7).i32(2).i32(1).i16(-2).i32(-3).i16(4)};
        case 7023:
            // The elements are maps, and the number under "series" is what reaches the wire. One
            // element gives it as decimal text and the other as a plain number; both must come out
            // as a uint64. With the int8 count the body is 1 + 2 * 8 = 17 bytes.
            return EncodeSample{
                {2, Value::list({Value::map({{"series", std::to_string(kBigSeries)}}), Value::map({{"series", 5}})})},
                Body().i8(2).u64(kBigSeries).u64(5)};
        case 34058:
        case 63027:
        case 64027:
        case 65027:
            // One expected body serves system 34 and the three cultivation lines, since their list
            // requests share the layout: the count byte 2, then the bytes 4 and 250.
            return EncodeSample{{2, twoKept}, Body().u8(2).u8(4).u8(250)};
        case 33006:
            // The elements are plain numbers here, and the encoder gives them their int16 width.
            // The value 300 would not fit one byte and -3 needs the sign, so a wrong element type
            // shows up in the body.
            return EncodeSample{{2, Value::list({-3, 300})}, Body().u8(2).i16(-3).i16(300)};
        case 140008:
            // The value 70000 is above 65535 and so proves that the first field is a full int32
            // and not a uint16 like the count behind it. The body is 4 + 2 + 2 * 4 = 14 bytes.
            return EncodeSample{{70000, 2, Value::list({5, -6})}, Body().i32(70000).u16(2).i32(5).i32(-6)};
        case 140011:
            // Three scalars of different width stand before the list, and the count is the third
            // of them. The body is 2 + 1 + 2 + 2 * 4 = 13 bytes.
            return EncodeSample{{-2, 0, 2, Value::list({5, -6})}, Body().i16(-2).u8(0).u16(2).i32(5).i32(-6)};
        case 12008:
            // The count is an int32 here, not a byte as in system 34, so two records of six bytes
            // give 4 + 12 = 16 bytes.
            return EncodeSample{{2, Value::list({pairRecord(9, 8), pairRecord(7, 6)})},
                                Body().i32(2).i32(9).i16(8).i32(7).i16(6)};
        default:
            // The empty result is no failure: it tells encodeSample that the row has one scalar
            // per field and that the general sample fits it.
            return std::nullopt;
    }
}

// Gives each row its arguments together with the body they must produce. The list rows are tried
// first, because the general sample works from one value per field and a list row also needs a
// list whose length agrees with its count. A counted-list row added to the tables therefore needs
// its own case in listSample.
EncodeSample encodeSample(const DumpRow& r) {
    if (auto special = listSample(r)) return *special;
    return cattest::fixedFieldSample(r);
}

// Fixture for the tests that work on the catalogue and the decoders without a session. It leaves
// the catalogue reset on both sides of a test, so the handlers that a test registers are not meant
// to outlive it. This matters because a second registration of a pair may have no effect, as the
// last test of the file shows for (33, 1).
class ItemRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the load, since the tests need the loaded rows in place
        // when they start.
        cattest::resetCatalogue();
        loadAllProtocols();
    }
    void TearDown() override { cattest::resetCatalogue(); }
};

TEST_F(ItemRows, TheCatalogueHoldsExactlyTheRowsOfTheTables) {
    // Passes both the expected rows and the system ids, so that the comparison can work in both
    // directions: a row that the catalogue lacks and a row that the tables lack are both
    // differences.
    cattest::expectTheDumpHoldsExactly(tables(), systems());
    // The comparison above would still pass if a row were removed from the catalogue and from the
    // tables together. The fixed total catches that, so adding or removing a row on purpose means
    // changing this number as well.
    EXPECT_EQ(tables().size(), 540u);
}

// The tests that send through a session use a suite name of their own, because GoogleTest does not
// allow TEST and TEST_F to share one suite name. They have no fixture, so each builds its session
// and loads the protocols itself, in that order.
TEST(ItemRowsSession, EveryEncoderWritesItsSampleArgumentsByteForByte) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The local encodeSample is handed over instead of the general sample function, because ten
    // request rows in these tables are counted lists and need the hand-written samples of
    // listSample.
    cattest::expectEveryEncoderWritesItsSample(session, tables(), encodeSample);
}

TEST_F(ItemRows, EveryDecoderHandsItsHandlerTheSampleValues) {
    // No local sample function is needed on this side: the reply rows have scalars and strings as
    // fields and none of them holds a counted list, so the shared decode sample covers them.
    cattest::expectEveryDecoderHandsItsSample(tables(), cattest::basicDecodeSample);
}

// Uses the same samples as the test before it, so both agree on how long a full body is. For (23,
// 4) the int64 and the uint8 take 9 bytes, and with 8 the last field has nothing left to read.
// Rows of the forms raw-pass and no-values list no fields, so there is nothing in them that could
// run short.
TEST_F(ItemRows, ABodyOneByteShortFailsThatMessageAloneWithTheBanner) {
    cattest::expectAShortBodyFailsItsMessageAlone(tables(), cattest::basicDecodeSample);
}

// ---- named requests -----------------------------------------------------

std::vector<Value> fiveKept() {
    // The records write 1, 2, 3, 4 and 5, all different, so a body shows which of them were taken
    // and in which order. A count of 3 must give 1, 2, 3 and not any other three.
    Value::List list;
    for (std::uint8_t i = 1; i <= 5; ++i) list.push_back(byteRecord(i));
    return list;
}

TEST(ItemRowsSession, NamedRequestsWriteTheirBodiesByteForByte) {
    // The whole list is wrapped into one Value, so that {3, kept} is two arguments, the count and
    // the list, and not a count followed by five loose records.
    const Value kept = Value(fiveKept());
    // In these cases the count argument rules, not the list length. Surplus records are left out,
    // and a short list of plain numbers is filled with zeros: (33, 6) with count 2 and only -1
    // writes 2, -1, 0. The series 9007199254740993 is 2 to the 53rd plus 1, which a double cannot
    // hold, so one lossy conversion would show in the body. In (7, 23) the map also has a "count"
    // key, and the expected body of 1 + 8 bytes proves that it is not written.
    const std::vector<cattest::RequestCase> cases = {
        {"(8, 4) open 5 cells of the equipment bag", 8, 4, {1, 5}, Body().u8(1).u8(5)},
        {"(8, 7) use a stack named by decimal text",
         8,
         7,
         {"9007199254740993", 2},
         Body().i64(9007199254740993).u16(2)},
        {"(23, 5) warehouse page 2, 3 cells", 23, 5, {1, 3}, Body().u8(1).u8(3)},
        {"(34, 58) count 0: the count byte alone", 34, 58, {0, Value::list({})}, Body().u8(0)},
        {"(34, 58) count 0 and no list", 34, 58, {0}, Body().u8(0)},
        {"(34, 58) count 3 of five records writes three", 34, 58, {3, kept}, Body().u8(3).u8(1).u8(2).u8(3)},
        {"(34, 71) one unsigned byte", 34, 71, {5}, Body().u8(5)},
        {"(34, 70) its neighbour an int32", 34, 70, {5}, Body().i32(5)},
        {"(63, 44) one unsigned byte", 63, 44, {5}, Body().u8(5)},
        {"(64, 44) one unsigned byte", 64, 44, {5}, Body().u8(5)},
        {"(65, 44) one unsigned byte", 65, 44, {5}, Body().u8(5)},
        {"(64, 27) count 2 of four records writes two",
         64,
         27,
         {2, Value::list({byteRecord(1), byteRecord(2), byteRecord(3), byteRecord(4)})},
         Body().u8(2).u8(1).u8(2)},
        {"(7, 14) the number 0 as the gem series", 7, 14, {"123", 0, 2}, Body().i64(123).i64(0).u8(2)},
        {"(7, 23) one piece to smelt",
         7,
         23,
         {1, Value::list({Value::map({{"series", "18446744073709551615"}, {"count", 3}})})},
         Body().i8(1).u64(18446744073709551615u)},
        {"(19, 1) the waiting room: 0", 19, 1, {0}, Body().u8(0)},
        {"(19, 201) a line at star 8 breaks through", 19, 201, {6, 2, 0}, Body().u8(6).u8(2).u8(0)},
        {"(27, 6) category 5 from the market window", 27, 6, {4, 5, 1, 1}, Body().i8(4).i8(5).i8(1).i8(1)},
        {"(27, 3) an item id up to 65535", 27, 3, {65535}, Body().u16(65535)},
        {"(17, 2) a pill on the spirit shield", 17, 2, {4, 0}, Body().u8(4).u8(0)},
        {"(11, 2) ends with the auto flag 0", 11, 2, {3, 0}, Body().u8(3).u8(0)},
        {"(11, 4) ends with the auto flag 0", 11, 4, {3, 2, 0}, Body().u8(3).u8(2).u8(0)},
        {"(188, 25) ends with the direction 0",
         188,
         25,
         {1001, "9007199254740993", 30, 40, 0},
         Body().u16(1001).i64(9007199254740993).u16(30).u16(40).u8(0)},
        {"(188, 31) the look the child wears", 188, 31, {1000}, Body().i32(1000)},
        {"(140, 5) the first position goes out as 0", 140, 5, {7, 0}, Body().u16(7).u8(0)},
        {"(140, 8) count 0: the series and the count only", 140, 8, {77, 0, Value::list({})}, Body().i32(77).u16(0)},
        {"(140, 8) count 0 and no list", 140, 8, {77, 0}, Body().i32(77).u16(0)},
        {"(140, 8) missing series go out as 0",
         140,
         8,
         {77, 3, Value::list({9})},
         Body().i32(77).u16(3).i32(9).i32(0).i32(0)},
        {"(140, 11) missing series go out as 0", 140, 11, {1, 2, 2}, Body().i16(1).u8(2).u16(2).i32(0).i32(0)},
        {"(33, 6) missing indexes go out as 0", 33, 6, {2, Value::list({-1})}, Body().u8(2).i16(-1).i16(0)},
        {"(33, 1) the kind byte 0", 33, 1, {0}, Body().i8(0)},
        {"(33, 3) the auto-buy flag unsigned", 33, 3, {4, 200}, Body().i16(4).u8(200)},
        {"(163, 2) wear a fashion", 163, 2, {60000}, Body().u16(60000)},
        {"(12, 1) buy 3 of row 1001 under label 2", 12, 1, {2, 1001, 3}, Body().i8(2).i32(1001).i32(3)},
        {"(12, 8) count 0: the count alone", 12, 8, {0}, Body().i32(0)},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    // Every case is given as arguments plus the full expected body, so a change to a width, to the
    // order of fields or to the zero filling has to be made in the case as well as in the encoder.
    cattest::expectRequestsWriteTheirBodies(session, cases);
}

// A count above its records (or keyed elements) and a count its field cannot
// hold fail the send with the banner; nothing goes out, and the next request
// is sent as usual.
TEST(ItemRowsSession, ListCountsBeyondTheListOrTheirFieldSendNothing) {
    const Value kept = Value(fiveKept());
    // The last field is the text expected in the error. Elements are counted from 1, and the first
    // absent one is named: count 6 of five records gives element 6. The count's range is tested
    // before the elements, since count 128 with an empty list is reported as not fitting its int8
    // and not as element 1 being absent. A count of -1 is refused even for the int32 of (12, 8),
    // although that type could hold it.
    const std::vector<cattest::RefusedCase> cases = {
        {"(34, 58) count 6 of five records", 34, 58, {6, kept}, "element 6 is missing"},
        {"(63, 27) count 1 of none", 63, 27, {1, Value::list({})}, "element 1 is missing"},
        {"(65, 27) count 2 of one", 65, 27, {2, Value::list({byteRecord(1)})}, "element 2 is missing"},
        {"(8, 24) count 1 of none", 8, 24, {1, 1, Value::list({})}, "element 1 is missing"},
        {"(12, 8) count 2 of one", 12, 8, {2, Value::list({pairRecord(1, 1)})}, "element 2 is missing"},
        {"(7, 23) count 2 of one piece",
         7,
         23,
         {2, Value::list({Value::map({{"series", 1}})})},
         "element 2 is missing"},
        {"(34, 58) count 256 in a uint8", 34, 58, {256, kept}, "does not fit its uint8"},
        {"(34, 58) a negative count", 34, 58, {-1, kept}, "does not fit its uint8"},
        {"(7, 23) count 128 in an int8", 7, 23, {128, Value::list({})}, "does not fit its int8"},
        {"(7, 23) a negative count", 7, 23, {-1, Value::list({})}, "does not fit its int8"},
        {"(33, 6) count 256 in a uint8", 33, 6, {256, Value::list({})}, "does not fit its uint8"},
        {"(140, 8) count 65536 in a uint16", 140, 8, {1, 65536, Value::list({})}, "does not fit its uint16"},
        {"(140, 11) a negative count", 140, 11, {1, 1, -1, Value::list({})}, "does not fit its uint16"},
        {"(12, 8) a negative count", 12, 8, {-1, Value::list({})}, "does not fit its int32"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The request (8, 2) has an empty body and serves as the ordinary request that must still go
    // out after a refusal. The returned number of frames is the index of the first frame sent
    // below, so the checks that follow do not depend on how many cases the table has.
    const std::size_t sent = cattest::expectEachRequestIsRefused(session, cases, 8, 2);
    // The largest counts each field holds go out.
    PacketDispatcher::send_protocol(7, 23, {127, Value(Value::List(127, Value::map({{"series", 1}})))});
    // No list is passed here or in the next line, so the bodies consist of the count and zeros.
    // That works for plain values alone; the request before these needs a real list of 127 maps,
    // because an absent keyed element is refused.
    PacketDispatcher::send_protocol(33, 6, {255});
    PacketDispatcher::send_protocol(140, 8, {1, 65535});
    const auto frames = session.frames(sent + 3);
    // A hard assertion, because the three lines after it index the vector and would read past its
    // end if a frame had not arrived.
    ASSERT_EQ(frames.size(), sent + 3);
    // One count byte and 127 series of eight bytes, 1017 bytes in all.
    EXPECT_EQ(frames[sent].body.size(), 1u + 127u * 8u);
    // One count byte and 255 zeros of two bytes, 511 bytes in all.
    EXPECT_EQ(frames[sent + 1].body.size(), 1u + 255u * 2u);
    // The int32, the uint16 count and 65535 zeros of four bytes make 262146 bytes, so a body far
    // longer than 65535 bytes must pass through the session whole.
    EXPECT_EQ(frames[sent + 2].body.size(), 4u + 2u + 65535u * 4u);
}

TEST(ItemRowsSession, OneRequestUnderTheThreeCultivationLinesDiffersOnlyInItsHeader) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The systems form the inner order: frames 0 to 2 are sub id 36 for 63, 64 and 65, and frames
    // 3 to 5 are sub id 17 for the same three. The index arithmetic below relies on this order.
    for (int sys : {63, 64, 65}) PacketDispatcher::send_protocol(sys, 36, {-5});
    for (int sys : {63, 64, 65}) PacketDispatcher::send_protocol(sys, 17, {9, "甲"});
    const auto frames = session.frames(6);
    ASSERT_EQ(frames.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The remainder gives the system back from the position: frame 4 has 4 % 3 = 1 and so
        // belongs to system 64.
        EXPECT_EQ(frames[i].systemId, 63 + static_cast<int>(i % 3));
        EXPECT_EQ(frames[i].subId, i < 3 ? 36 : 17);
        // The series in the header goes up by one with each frame and starts at 1 for a new
        // session, across systems and sub ids. A send slipped in before these six would shift
        // every number.
        EXPECT_EQ(frames[i].series, static_cast<std::int32_t>(i + 1));
        // Each body is compared with the first of its group, frame 0 for sub id 36 and frame 3 for
        // sub id 17.
        EXPECT_EQ(frames[i].body, frames[i < 3 ? 0 : 3].body);
    }
    // The loop shows only that the bodies of a group are equal to one another. These two checks
    // tie each group to its actual bytes, with a negative int8 here and a text outside ASCII in
    // the next line.
    EXPECT_EQ(frames[0].body, Bytes(Body().i8(-5)));
    EXPECT_EQ(frames[3].body, Bytes(Body().i32(9).str("甲")));
}

TEST(ItemRowsSession, TheLogLinesOfTheMarketAndSystem34) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    Log::setPrintToRelease();
    // The capture starts after the protocols are loaded and after printing is switched on, so the
    // text searched below comes from the two sends and not from the loading.
    native::ScopedLogCapture log;
    // The request takes no arguments, and the two given here must leave no trace: the body is
    // expected to be empty.
    PacketDispatcher::send_protocol(34, 11, {1, 2});
    PacketDispatcher::send_protocol(27, 8);
    const auto frames = session.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].body.empty()) << "34.11 is the header alone";
    EXPECT_TRUE(frames[1].body.empty());
    const std::string text = log.text();
    // Three lines are looked for: the one naming 34,11, then the start and the end line of the
    // 27.8 request. find returns the first match, which is enough because each request is sent
    // once.
    const std::size_t send34 = text.find("发送34,11");
    const std::size_t start = text.find("开始发送");
    const std::size_t done = text.find("发送完毕");
    // These must be hard assertions placed before the order checks. npos is the largest size_t, so
    // if the end line were absent, the comparison of start with done would still hold and hide it.
    ASSERT_NE(send34, std::string::npos) << text;
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(done, std::string::npos) << text;
    EXPECT_LT(send34, start);
    EXPECT_LT(start, done);
    // The text searched for is the argument check's complaint about a wrong type. Both rows carry
    // the suffix without-argument-check in the tables, and this is the matching behaviour.
    EXPECT_FALSE(log.contains("传入参数类型错误")) << "neither runs the argument check";
}

#ifndef NDEBUG
// Compiled only where NDEBUG is not defined, so a release build does not run this test and cannot
// show a change in the checks.
TEST(ItemRowsSession, TheArgumentCheckRunsWhereTheRowsPutItAndNeverStopsTheSend) {
    // A null text marks the cases in which the check must stay silent.
    const char* kNone = nullptr;
    // Arguments are numbered from 1, and an absent argument counts as one of the wrong type: (23,
    // 2) sent with nothing complains about argument 1. A row without the suffix in the tables need
    // not check all its fields. (7, 1) looks at none, (23, 5) and (7, 9) at the first only. The
    // type wanted for a series also differs: (7, 9) asks for text while (27, 2) asks for a number.
    const std::vector<cattest::CheckCase> cases = {
        {"(7, 9) wants its series as text", 7, 9, {5, 1}, "第 1 个参数应该是 string 类型"},
        {"(7, 9) the rest goes unchecked", 7, 9, {"5"}, kNone},
        {"(7, 14) the number 0 as gem series is not looked at", 7, 14, {"5", 0, 1}, kNone},
        {"(7, 1) checks nothing", 7, 1, {}, kNone},
        {"(7, 20) two numbers", 7, 20, {1}, "第 2 个参数应该是 number 类型"},
        {"(7, 23) a number, then a table", 7, 23, {0, 3}, "第 2 个参数应该是 table 类型"},
        {"(7, 33) has no check", 7, 33, {}, kNone},
        {"(23, 5) checks its first field only", 23, 5, {1}, kNone},
        {"(23, 5) its first field", 23, 5, {}, "第 1 个参数应该是 number 类型"},
        {"(23, 2) the template's check", 23, 2, {}, "第 1 个参数应该是 number 类型"},
        {"(27, 2) a series as text logs", 27, 2, {"123"}, "第 1 个参数应该是 number 类型"},
        {"(27, 7) a series as text logs", 27, 7, {"123", 3, 10, 1}, "第 1 个参数应该是 number 类型"},
        {"(27, 5) a number series passes", 27, 5, {std::int64_t{123}, 10, 1}, kNone},
        {"(19, 200) has no check", 19, 200, {}, kNone},
        {"(19, 201) is checked", 19, 201, {1}, "第 2 个参数应该是 number 类型"},
        {"(163, 2) has no check", 163, 2, {}, kNone},
        {"(17, 2) has no check", 17, 2, {}, kNone},
        {"(140, 8) has no check", 140, 8, {1}, kNone},
        {"(12, 11) is checked", 12, 11, {}, "第 1 个参数应该是 number 类型"},
        {"(11, 3) is checked", 11, 3, {}, "第 1 个参数应该是 number 类型"},
        {"(33, 7) is checked", 33, 7, {}, "第 1 个参数应该是 number 类型"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectTheArgumentCheckWhereTheRowsPutIt(session, cases);
}
#endif

// ---- named replies ------------------------------------------------------

TEST_F(ItemRows, NamedRepliesReachTheirHandlersAsTheirFormsSay) {
    // The flag says whether the handler gets the packet itself, and the last number is how many
    // bytes the decoder reads. For (27, 5) that is 1 + 8 + 4 = 13. Bytes after the last field are
    // left alone: (34, 13) gets five bytes and reads four. A raw-pass or no-values row reads 0,
    // whatever follows. The values also pin the signs: a uint8 of 200 must arrive as 200, while
    // the int8 in (8, 3) arrives as -1.
    const std::vector<cattest::MessageCase> cases = {
        {"(23, 4) count byte 200 is 200", 23, 4, Body().i64(77).u8(200), {77, 200}, false, 9},
        {"(8, 35) no values though bytes follow", 8, 35, Body().i32(1).u8(2), {}, false, 0},
        {"(8, 36) no values though bytes follow", 8, 36, Body().u8(9), {}, false, 0},
        {"(8, 3) series, count and bag type", 8, 3, Body().i64(-9).u16(65535).i8(-1), {-9, 65535, -1}, false, 11},
        {"(33, 17) no values", 33, 17, Body().i32(5), {}, false, 0},
        {"(19, 201) the packet at its first body byte", 19, 201, Body().u8(1).u8(2), {}, true, 0},
        {"(163, 2) uint8, then uint16", 163, 2, Body().u8(1).u16(60000), {1, 60000}, false, 3},
        {"(34, 13) one int32", 34, 13, Body().i32(-70000).u8(1), {-70000}, false, 4},
        {"(34, 6) no values", 34, 6, Body().u8(1), {}, false, 0},
        {"(64, 33) one uint8", 64, 33, Body().u8(250), {250}, false, 1},
        {"(65, 33) one uint8", 65, 33, Body().u8(250), {250}, false, 1},
        {"(27, 5) result, listing series, item id",
         27,
         5,
         Body().i8(0).i64(9007199254740993).i32(46016),
         {0, std::int64_t{9007199254740993}, 46016},
         false,
         13},
        {"(7, 14) equipment series above INT64_MAX and hole",
         7,
         14,
         Body().u64(kBigSeries).u8(3),
         {kBigSeries, 3},
         false,
         9},
    };
    cattest::expectMessagesReachTheirHandlers(cases);
}

// No handler is registered in this test. The decoded rows must still read their fields, and the
// number that decode returns tells how far they got.
TEST_F(ItemRows, MessagesWithoutAHandlerAreReadAndDroppedWithoutAnError) {
    native::ScopedLogCapture log;
    // The uint8 and the int32 make 5 bytes; the trailing 0xEE is no field of this row and stays
    // unread.
    EXPECT_EQ(decode(8, 5, Body().u8(1).i32(2).u8(0xEE)), 5u);
    // A string takes a two-byte length before its text, so this is 1 + 2 + 2 = 5 bytes, again
    // without the trailing 0xEE.
    EXPECT_EQ(decode(8, 24, Body().i8(1).str("ab").u8(0xEE)), 5u);
    // The one row here with a string between numbers: 1 + 1 + 4 + 3 + 1 + 4 + 2 + 4 = 20 bytes,
    // where the 3 is the length prefix and one letter.
    EXPECT_EQ(decode(33, 10, Body().u8(1).u8(2).i32(3).str("x").u8(4).i32(5).u16(6).u32(7)), 20u);
    // One int8 and six int32 give 1 + 6 * 4 = 25 bytes. The reply (34, 62) in the next line has
    // the same layout.
    EXPECT_EQ(decode(19, 19, Body().i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)), 25u);
    EXPECT_EQ(decode(34, 62, Body().i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)), 25u);
    // A raw-pass row leaves the reading to its handler, so without one nothing is read and the
    // result is 0.
    EXPECT_EQ(decode(188, 63, Body().u8(1)), 0u);
    EXPECT_EQ(decode(7, 46, Body().u8(1)), 0u);
    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
}

TEST_F(ItemRows, PairsWithoutADecoderReachNoHandler) {
    // These pairs have a request row and no reply row in the tables. They are a selection, not the
    // full list. (63, 33) belongs here although 64 and 65 do have a reply under the same sub id. A
    // pair that gains a reply row must leave this list.
    const std::vector<std::pair<int, int>> pairs = {
        {34, 8}, {34, 24}, {64, 32}, {63, 33}, {63, 38}, {17, 3}, {17, 6},  {140, 8}, {140, 11}, {188, 25}, {188, 71},
        {7, 54}, {7, 67},  {7, 23},  {27, 2},  {27, 4},  {27, 7}, {163, 3}, {12, 7},  {12, 8},   {23, 5},   {19, 32}};
    cattest::Recorder rec;
    // All the listeners are set up before the first message is decoded, so a message that reached
    // the handler of another listed pair would be recorded too.
    for (const auto& [sys, sub] : pairs) rec.listen(sys, sub);
    for (const auto& [sys, sub] : pairs) {
        SCOPED_TRACE(std::to_string(sys) + "." + std::to_string(sub));
        // Five bytes are offered and none may be read, which separates a pair without a decoder
        // from a decoded row without a handler: that one still reads its fields.
        EXPECT_EQ(decode(sys, sub, Body().u8(1).i32(2)), 0u) << "dropped unread";
    }
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ItemRows, AHandlerMayDecodeAnotherMessageWhileItRuns) {
    // The bag's count change (8, 3) decodes a warehouse change (23, 4) inside
    // its handler; each keeps its own values.
    std::vector<Value> outerBefore;
    std::vector<Value> outerAfter;
    std::vector<Value> inner;
    // The handler copies its values before and after the inner decode. If the dispatcher kept the
    // values of a running message in one shared place, the second copy would hold the warehouse
    // values -1 and 7 instead of 5, 6 and -7.
    PacketDispatcher::register_protocol_callback(8, 3, [&](const ProtocolArgs& a) {
        outerBefore = a.values;
        // This call runs the other handler to its end before it returns, so inner is filled while
        // the outer handler is still on the stack.
        decode(23, 4, Body().i64(-1).u8(7));
        outerAfter = a.values;
    });
    PacketDispatcher::register_protocol_callback(23, 4, [&](const ProtocolArgs& a) { inner = a.values; });
    // The second round shows that a nested decode leaves nothing behind that would disturb the
    // next message.
    for (int round = 0; round < 2; ++round) {
        decode(8, 3, Body().i64(5).u16(6).i8(-7));
        EXPECT_EQ(outerBefore, (std::vector<Value>{5, 6, -7}));
        // Compared with the earlier copy; the line above has already tied that copy to the numbers
        // that were sent.
        EXPECT_EQ(outerAfter, outerBefore);
        EXPECT_EQ(inner, (std::vector<Value>{-1, 7}));
    }
}

TEST_F(ItemRows, TheTreasureControllersRegistrationsKeepTheirPlaces) {
    // The controller has to register its handlers first. The next registration is the late one,
    // and the test is about the earlier one keeping its place.
    FabaoCC::instance().InitFabaoSystemCC();
    bool late = false;
    PacketDispatcher::register_protocol_callback(33, 1, [&](const ProtocolArgs&) { late = true; });
    native::ScopedLogCapture log;
    // The late handler would set its flag here. The controller's own handler gets this body, and
    // the log check at the end covers its run too.
    decode(33, 1, Body().i16(0));
    EXPECT_FALSE(late) << "a second registration of 33.1 has no effect";
    // 33.9 passes the packet on; the controller reads the open state from it.
    decode(33, 9, Body().u8(1));
    // The reply is a raw-pass row, so the dispatcher hands over no values and the 1 can only have
    // been taken from the packet by the controller.
    EXPECT_EQ(FabaoModel::instance().getOpenState(), 1);
    // The model is reached through instance() and not built by this test, so it might already have
    // held a 1. Sending 0 after 1 and seeing both arrive shows that the state follows the packet.
    decode(33, 9, Body().u8(0));
    EXPECT_EQ(FabaoModel::instance().getOpenState(), 0);
    EXPECT_FALSE(log.contains("Error Begin")) << log.text();
}

}  // namespace
