// Walks every row of systems 5, 6, 9, 24, 26, 129, 139, 146, 179 and 184: the
// catalogue holds exactly these rows in these forms; every encoder writes its
// sample arguments byte for byte; every decoder hands its handler the sample
// values (or the packet, positioned as its form says); a body one byte short
// fails that message alone with the dispatcher's banner. Then the named cases
// of these systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/SystemTip.h"
#include "gamecore/protocol/TipMsg.h"
#include "native/system/SystemHelpers.h"
#include "outside/RichTextHelper.h"
#include "tests/protocol/CatalogueRowWalk.h"

namespace {

using cattest::banner;
using cattest::Body;
using cattest::Bytes;
using cattest::decode;
using cattest::DecodeSample;
using cattest::EncodeSample;
using cattest::startsWith;

// S and C fill the direction column of a row and also the direction field of the log cases below.
// The same sub id may stand once under each, with layouts that have nothing in common: (5, 2) to
// the server has five fields, to the client two uint16.
constexpr bool S = true;   // to server
constexpr bool C = false;  // to client

using TableRow = cattest::DumpRow;

// The tables of the ten systems, in ascending system id, then sub id, the row
// to the server first.
const std::vector<TableRow>& tables() {
    // A row is system, sub id, direction, form and field types. The form is one base word, with
    // extra marks joined by '+', as in "raw-pass+log-line"; "-" stands where no field types are
    // listed. The form picks the sample body and values in decodeSample, so a wrong word here
    // changes what the decoder test feeds in, and the rows are also what the encoder test walks.
    // Sub ids have gaps, for instance 15 to 23 in system 5, and a message may exist in one
    // direction only.
    static const std::vector<TableRow> rows = {
        // system 5
        {5, 1, S, "empty-body", "-"},
        {5, 1, C, "raw-pass", "-"},
        {5, 2, S, "fixed-fields", "uint16,int64,uint16,uint16,uint8"},
        {5, 2, C, "decoded", "uint16,uint16"},
        {5, 3, S, "fixed-fields", "uint16"},
        {5, 3, C, "decoded", "uint16,uint8"},
        {5, 4, C, "decoded", "uint64,uint16,uint16"},
        {5, 5, S, "counted-list-of-records", "uint8,count*record"},
        {5, 5, C, "decoded+defined-twice", "uint16,uint8"},
        {5, 6, S, "counted-list-of-records", "uint8,count*(int16,int32)"},
        {5, 6, C, "raw-pass", "-"},
        {5, 7, C, "decoded", "uint64,int32"},
        {5, 8, C, "decoded", "uint64,int32"},
        {5, 9, S, "counted-list-of-records", "uint8,count*record"},
        {5, 9, C, "raw-pass", "-"},
        {5, 10, C, "raw-pass", "-"},
        {5, 11, C, "decoded", "uint16"},
        {5, 12, C, "decoded", "uint16,uint8,int32"},
        {5, 13, C, "decoded", "uint64,int64"},
        {5, 14, C, "decoded", "int32,int32"},
        {5, 24, S, "empty-body", "-"},
        {5, 25, S, "fixed-fields", "uint16,int64,uint16,uint16,uint8,uint16,uint16"},
        {5, 26, C, "raw-pass", "-"},
        {5, 27, C, "raw-pass", "-"},
        // system 6
        {6, 1, S, "empty-body", "-"},
        {6, 1, C, "raw-pass", "-"},
        {6, 2, S, "fixed-fields", "uint16"},
        {6, 2, C, "decoded", "uint16"},
        {6, 3, C, "decoded", "uint16,int8"},
        {6, 4, S, "fixed-fields", "uint16"},
        {6, 4, C, "decoded", "uint16,int8"},
        {6, 5, C, "raw-pass", "-"},
        {6, 7, C, "raw-pass", "-"},
        {6, 8, C, "decoded", "uint16,uint8,int32"},
        {6, 9, C, "raw-pass", "-"},
        {6, 10, S, "fixed-fields", "uint16"},
        {6, 10, C, "decoded", "uint16"},
        {6, 11, C, "decoded", "uint16"},
        {6, 13, C, "raw-pass", "-"},
        // system 9
        {9, 1, S, "fixed-fields", "uint8,uint8,string"},
        {9, 1, C, "raw-pass", "-"},
        {9, 2, S, "fixed-fields+values-in-another-order=1:3:2", "int32,uint8,string"},
        {9, 2, C, "text-template", "-"},
        {9, 3, S, "fixed-fields", "string,int32"},
        {9, 3, C, "raw-pass", "-"},
        {9, 4, S, "fixed-fields", "uint8"},
        {9, 4, C, "decoded", "uint64,string"},
        {9, 5, S, "fixed-fields", "string"},
        {9, 5, C, "decoded", "string,int32"},
        {9, 6, C, "decoded", "uint64,uint8"},
        {9, 7, C, "decoded", "string"},
        {9, 8, C, "decoded", "uint64,string"},
        {9, 9, C, "raw-pass", "-"},
        {9, 10, S, "fixed-fields", "int32"},
        {9, 10, C, "decoded", "int32,string,int32,int8,int8"},
        {9, 11, S, "fixed-fields", "int32,string,int8,string,int32"},
        {9, 11, C, "decoded", "string,int32,int8,string,int32"},
        {9, 12, S, "fixed-fields", "int32,string,int32,int8"},
        {9, 12, C, "raw-pass", "-"},
        // system 24
        {24, 1, S, "fixed-fields", "uint64,string"},
        {24, 1, C, "decoded", "uint64,string"},
        {24, 2, S, "fixed-fields", "uint8,uint64"},
        {24, 2, C, "decoded", "uint64,uint8,int32"},
        {24, 3, S, "fixed-fields", "uint8"},
        {24, 3, C, "decoded", "uint8"},
        {24, 4, C, "decoded", "uint8,int16"},
        // system 26
        {26, 1, S, "fixed-fields", "uint32,string"},
        {26, 1, C, "raw-pass", "-"},
        {26, 2, S, "empty-body", "-"},
        {26, 2, C, "no-values", "-"},
        {26, 3, C, "no-values", "-"},
        {26, 4, S, "fixed-fields", "string"},
        {26, 4, C, "no-values", "-"},
        {26, 5, S, "empty-body", "-"},
        {26, 5, C, "no-values", "-"},
        {26, 6, C, "raw-pass", "-"},
        {26, 7, C, "raw-pass", "-"},
        {26, 8, C, "decoded", "uint32,uint32,uint32,uint32"},
        {26, 9, C, "decoded", "int32"},
        {26, 10, C, "raw-pass", "-"},
        {26, 11, C, "decoded", "uint32"},
        {26, 12, S, "empty-body", "-"},
        {26, 12, C, "decoded", "int32"},
        {26, 13, C, "raw-pass", "-"},
        {26, 14, C, "decoded", "int64"},
        {26, 15, S, "fixed-fields", "int32"},
        {26, 15, C, "raw-pass", "-"},
        {26, 16, C, "decoded", "uint64,int8,int32,string"},
        {26, 17, C, "decoded", "uint64"},
        {26, 18, C, "decoded", "uint16,int32"},
        {26, 19, C, "decoded", "uint16,int32"},
        {26, 20, S, "fixed-fields", "string,string"},
        {26, 20, C, "decoded", "uint8"},
        {26, 21, S, "fixed-fields", "int32,int32,int32"},
        {26, 21, C, "raw-pass", "-"},
        {26, 22, S, "fixed-fields", "int32,int32,int32"},
        {26, 22, C, "raw-pass", "-"},
        {26, 23, S, "empty-body", "-"},
        {26, 23, C, "raw-pass", "-"},
        {26, 24, S, "fixed-fields", "int64,int32,int32,int32"},
        {26, 24, C, "decoded", "uint64,uint16,uint16,int32,int32,uint16"},
        {26, 25, S, "empty-body", "-"},
        {26, 25, C, "decoded", "int32,int32"},
        {26, 26, S, "empty-body", "-"},
        {26, 26, C, "raw-pass", "-"},
        {26, 27, S, "fixed-fields", "int32"},
        {26, 27, C, "no-values", "-"},
        {26, 28, C, "raw-pass", "-"},
        {26, 29, C, "raw-pass", "-"},
        {26, 30, S, "fixed-fields+without-argument-check", "int32"},
        {26, 30, C, "decoded", "int32"},
        {26, 31, C, "decoded", "int32,int32"},
        {26, 32, C, "decoded", "int32"},
        {26, 33, S, "empty-body", "-"},
        {26, 34, C, "no-values", "-"},
        {26, 35, S, "empty-body", "-"},
        {26, 35, C, "raw-pass", "-"},
        {26, 36, S, "empty-body", "-"},
        {26, 36, C, "raw-pass+log-line", "-"},
        {26, 37, S, "fixed-fields", "int32"},
        {26, 37, C, "decoded", "int32,string"},
        {26, 38, S, "fixed-fields", "uint16"},
        {26, 38, C, "decoded", "uint16,uint16,uint16"},
        {26, 39, S, "fixed-fields", "int32"},
        {26, 39, C, "no-values", "-"},
        {26, 40, C, "raw-pass", "-"},
        {26, 41, C, "decoded", "uint32,string"},
        {26, 42, C, "no-values", "-"},
        {26, 43, S, "fixed-fields", "int32,int32,int32"},
        {26, 43, C, "decoded", "int32"},
        {26, 44, C, "decoded", "uint16,int32"},
        {26, 45, C, "decoded", "int32"},
        {26, 46, C, "decoded", "int32"},
        {26, 47, C, "decoded", "uint8,uint32,string,uint16"},
        {26, 55, C, "decoded", "uint8,uint8"},
        {26, 56, S, "fixed-fields+without-argument-check", "int32,uint8,int16,int16"},
        {26, 60, C, "raw-pass", "-"},
        {26, 94, S, "empty-body", "-"},
        {26, 94, C, "raw-pass", "-"},
        {26, 95, S, "empty-body", "-"},
        {26, 95, C, "raw-pass", "-"},
        {26, 96, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 96, C, "raw-pass", "-"},
        {26, 98, S, "fixed-fields+without-argument-check", "uint8,uint16,uint8"},
        {26, 98, C, "raw-pass", "-"},
        {26, 99, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 99, C, "decoded", "int32,int32"},
        {26, 100, S, "fixed-fields+without-argument-check", "uint8,int32"},
        {26, 100, C, "decoded", "uint8,int32,int32,int32"},
        {26, 101, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 101, C, "raw-pass", "-"},
        {26, 102, C, "decoded", "uint8,int32"},
        {26, 103, C, "decoded", "int32"},
        {26, 105, S, "empty-body", "-"},
        {26, 105, C, "decoded", "int64,int16"},
        {26, 106, S, "empty-body", "-"},
        {26, 106, C, "decoded+log-line", "int64,int16"},
        {26, 107, S, "empty-body", "-"},
        {26, 107, C, "raw-pass+log-line", "-"},
        {26, 108, C, "decoded", "int8,int32"},
        {26, 109, S, "empty-body+without-argument-check", "-"},
        {26, 109, C, "raw-pass", "-"},
        {26, 110, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 110, C, "raw-pass", "-"},
        {26, 111, S, "empty-body+without-argument-check", "-"},
        {26, 111, C, "raw-pass", "-"},
        {26, 112, C, "decoded", "uint16,uint16"},
        {26, 113, S, "fixed-fields+without-argument-check", "int32"},
        {26, 113, C, "decoded", "uint8"},
        {26, 114, C, "no-values", "-"},
        {26, 115, S, "empty-body+without-argument-check", "-"},
        {26, 115, C, "raw-pass", "-"},
        {26, 116, S, "counted-list-of-plain-values", "int32,int32,count*(uint32)"},
        {26, 116, C, "raw-pass", "-"},
        {26, 117, C, "raw-pass", "-"},
        {26, 118, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 119, S, "empty-body+without-argument-check", "-"},
        {26, 119, C, "decoded", "int32,uint8"},
        {26, 120, C, "raw-pass", "-"},
        {26, 122, C, "raw-pass", "-"},
        {26, 123, C, "raw-pass", "-"},
        {26, 124, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 125, C, "raw-pass", "-"},
        {26, 126, S, "fixed-fields+without-argument-check", "uint8,int64"},
        {26, 126, C, "raw-pass", "-"},
        {26, 127, S, "empty-body+without-argument-check", "-"},
        {26, 127, C, "raw-pass", "-"},
        {26, 128, S, "fixed-fields+without-argument-check", "int32"},
        {26, 129, S, "empty-body+without-argument-check", "-"},
        {26, 129, C, "raw-pass", "-"},
        {26, 130, S, "fixed-fields+without-argument-check", "int32"},
        {26, 131, S, "fixed-fields+without-argument-check", "string"},
        {26, 132, S, "empty-body+without-argument-check", "-"},
        {26, 132, C, "raw-pass", "-"},
        {26, 133, S, "empty-body+without-argument-check", "-"},
        {26, 134, S, "fixed-fields+without-argument-check", "int8"},
        {26, 134, C, "raw-pass", "-"},
        {26, 135, S, "fixed-fields+without-argument-check", "int8"},
        {26, 135, C, "raw-pass", "-"},
        {26, 136, S, "empty-body+without-argument-check", "-"},
        {26, 136, C, "raw-pass", "-"},
        {26, 137, S, "fixed-fields+without-argument-check", "int32"},
        {26, 138, S, "fixed-fields+without-argument-check", "int32"},
        {26, 138, C, "raw-pass", "-"},
        {26, 139, S, "empty-body+without-argument-check", "-"},
        {26, 139, C, "raw-pass", "-"},
        {26, 140, S, "fixed-fields+without-argument-check", "int32"},
        {26, 141, S, "fixed-fields+without-argument-check", "int32"},
        {26, 141, C, "raw-pass", "-"},
        {26, 142, S, "empty-body+without-argument-check", "-"},
        {26, 142, C, "raw-pass", "-"},
        {26, 143, S, "empty-body+without-argument-check", "-"},
        {26, 143, C, "raw-pass", "-"},
        {26, 144, S, "empty-body+without-argument-check", "-"},
        {26, 144, C, "raw-pass", "-"},
        {26, 145, S, "fixed-fields+without-argument-check", "int16"},
        {26, 145, C, "raw-pass", "-"},
        {26, 146, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 146, C, "raw-pass", "-"},
        {26, 147, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 147, C, "raw-pass", "-"},
        {26, 148, S, "counted-list-of-keyed-elements+without-argument-check",
         "uint8,count*{series:uint64,count:uint16}"},
        {26, 148, C, "raw-pass", "-"},
        {26, 149, S, "empty-body+without-argument-check", "-"},
        {26, 149, C, "raw-pass", "-"},
        {26, 150, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 150, C, "raw-pass", "-"},
        {26, 151, S, "empty-body+without-argument-check", "-"},
        {26, 151, C, "raw-pass", "-"},
        {26, 152, S, "empty-body+without-argument-check", "-"},
        {26, 152, C, "raw-pass", "-"},
        {26, 153, S, "empty-body+without-argument-check", "-"},
        {26, 153, C, "raw-pass", "-"},
        {26, 154, S, "fixed-fields+without-argument-check", "int16"},
        {26, 154, C, "raw-pass", "-"},
        {26, 155, S, "empty-body+without-argument-check", "-"},
        {26, 155, C, "raw-pass", "-"},
        {26, 156, S, "fixed-fields+without-argument-check", "uint8,int16,uint8"},
        {26, 156, C, "raw-pass", "-"},
        {26, 157, S, "empty-body+without-argument-check", "-"},
        {26, 157, C, "raw-pass", "-"},
        {26, 158, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 158, C, "raw-pass", "-"},
        {26, 159, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 159, C, "raw-pass", "-"},
        {26, 160, S, "empty-body+without-argument-check", "-"},
        {26, 160, C, "raw-pass", "-"},
        {26, 161, S, "empty-body+without-argument-check", "-"},
        {26, 200, S, "fixed-fields+without-argument-check", "uint8"},
        {26, 200, C, "decoded", "uint8,uint8"},
        // system 129
        {129, 1, S, "empty-body", "-"},
        {129, 1, C, "raw-pass", "-"},
        {129, 2, S, "one-record", "int32,count*(int32,int32)"},
        // system 139
        {139, 1, S, "fixed-fields", "uint8,uint8"},
        {139, 1, C, "raw-pass", "-"},
        {139, 2, S, "fixed-fields", "uint8"},
        {139, 2, C, "decoded", "int8"},
        {139, 3, S, "empty-body", "-"},
        {139, 3, C, "decoded", "int8"},
        {139, 4, S, "empty-body", "-"},
        {139, 4, C, "decoded", "uint32,uint32,int8,int8"},
        {139, 5, C, "decoded", "uint64,uint64,uint64"},
        {139, 6, S, "fixed-fields", "uint8"},
        {139, 6, C, "decoded", "uint8"},
        {139, 7, S, "fixed-fields", "uint16,string,uint16,uint16"},
        {139, 7, C, "decoded", "uint32,uint32,uint32,uint32"},
        {139, 8, S, "fixed-fields", "uint32"},
        {139, 8, C, "decoded", "int32"},
        {139, 9, S, "fixed-fields", "uint8"},
        {139, 9, C, "no-values", "-"},
        {139, 10, S, "fixed-fields", "uint32,uint32,uint32,uint32"},
        {139, 10, C, "raw-pass", "-"},
        {139, 11, S, "fixed-fields", "int32,int32,int32,int32"},
        {139, 12, S, "empty-body", "-"},
        {139, 12, C, "decoded", "int64,int8,int32,string"},
        {139, 13, S, "fixed-fields", "uint8,uint8"},
        {139, 13, C, "decoded", "int64"},
        {139, 14, S, "fixed-fields", "uint8"},
        {139, 14, C, "decoded", "int32,int32"},
        {139, 15, S, "empty-body", "-"},
        {139, 15, C, "decoded", "string"},
        {139, 16, C, "raw-pass", "-"},
        {139, 17, C, "raw-pass", "-"},
        {139, 18, C, "decoded", "uint8"},
        {139, 19, C, "decoded", "int32"},
        {139, 20, C, "raw-pass", "-"},
        {139, 21, S, "fixed-fields", "uint16,uint8,string"},
        {139, 22, S, "empty-body", "-"},
        {139, 22, C, "decoded", "uint16,string,int32,int32,int32,int32,int32,int32"},
        {139, 23, S, "empty-body", "-"},
        {139, 23, C, "decoded", "string,uint32,string"},
        {139, 24, S, "fixed-fields", "uint8"},
        {139, 24, C, "raw-pass", "-"},
        {139, 25, S, "fixed-fields", "uint8"},
        {139, 25, C, "decoded", "uint8,uint8,uint8"},
        {139, 26, S, "empty-body", "-"},
        {139, 26, C, "raw-pass", "-"},
        {139, 27, S, "fixed-fields", "uint16"},
        {139, 27, C, "decoded", "uint8"},
        {139, 28, S, "empty-body", "-"},
        {139, 28, C, "decoded", "uint8"},
        {139, 29, S, "empty-body", "-"},
        {139, 29, C, "decoded", "string"},
        {139, 30, S, "fixed-fields", "int8"},
        {139, 30, C, "decoded", "string"},
        {139, 31, S, "fixed-fields", "uint8"},
        {139, 31, C, "decoded", "int8,string,int32,int32,int8"},
        {139, 32, S, "empty-body", "-"},
        {139, 32, C, "decoded", "int8,int32,int32"},
        {139, 34, S, "fixed-fields", "int32,int32"},
        {139, 34, C, "decoded", "int32"},
        {139, 35, S, "empty-body", "-"},
        {139, 35, C, "raw-pass", "-"},
        {139, 36, S, "empty-body", "-"},
        {139, 36, C, "raw-pass", "-"},
        {139, 37, S, "fixed-fields", "int32"},
        {139, 37, C, "decoded", "int32,int32,int32,int32,int32"},
        {139, 38, S, "fixed-fields", "int32,uint8"},
        {139, 38, C, "leading-fields-then-packet", "int32"},
        {139, 39, S, "fixed-fields", "int32,uint8"},
        {139, 39, C, "decoded", "int32,uint8,int32"},
        {139, 40, S, "fixed-fields+log-line", "int32"},
        {139, 40, C, "decoded", "uint32,string,int32,uint8,int32,uint8"},
        {139, 41, S, "empty-body", "-"},
        {139, 41, C, "raw-pass", "-"},
        {139, 42, S, "fixed-fields", "int32"},
        {139, 42, C, "decoded", "int32,int32,int32"},
        {139, 43, S, "empty-body", "-"},
        {139, 43, C, "no-values", "-"},
        {139, 44, S, "empty-body", "-"},
        {139, 44, C, "raw-pass", "-"},
        {139, 45, C, "decoded", "int32,int32"},
        {139, 46, S, "empty-body", "-"},
        {139, 46, C, "decoded", "uint64,int32,int32"},
        {139, 47, S, "empty-body", "-"},
        {139, 47, C, "raw-pass", "-"},
        {139, 48, C, "no-values", "-"},
        {139, 49, C, "decoded", "int32"},
        {139, 50, S, "empty-body", "-"},
        {139, 50, C, "raw-pass", "-"},
        {139, 51, S, "fixed-fields", "int32"},
        {139, 51, C, "decoded", "int32,int32,string"},
        {139, 52, S, "fixed-fields", "int32"},
        {139, 52, C, "raw-pass", "-"},
        {139, 53, S, "empty-body", "-"},
        {139, 53, C, "decoded", "int32,int32,string"},
        {139, 54, C, "raw-pass", "-"},
        {139, 55, S, "empty-body", "-"},
        {139, 55, C, "decoded", "int32"},
        {139, 56, S, "fixed-fields", "int32"},
        {139, 56, C, "no-values", "-"},
        {139, 57, C, "decoded", "uint8,uint8,uint8"},
        {139, 58, S, "empty-body", "-"},
        {139, 59, S, "fixed-fields", "int32,string"},
        {139, 59, C, "decoded", "int32,int32,int64"},
        {139, 60, C, "decoded", "uint32,uint32"},
        {139, 61, S, "fixed-fields", "int32,int32,int32"},
        {139, 62, C, "decoded", "int32,int32"},
        {139, 63, S, "fixed-fields", "int64,int32"},
        {139, 63, C, "raw-pass", "-"},
        {139, 64, S, "counted-list-of-tuples", "int32,count*(string,string)"},
        {139, 65, C, "decoded", "int32"},
        {139, 66, C, "no-values", "-"},
        {139, 67, C, "raw-pass", "-"},
        {139, 68, C, "decoded", "int32"},
        {139, 69, C, "decoded", "int32"},
        {139, 70, S, "fixed-fields", "int8"},
        {139, 70, C, "raw-pass", "-"},
        {139, 71, S, "fixed-fields", "int8,int8,int8"},
        {139, 72, C, "raw-pass", "-"},
        {139, 73, C, "decoded", "int32"},
        {139, 74, S, "empty-body", "-"},
        {139, 74, C, "no-values", "-"},
        {139, 75, S, "empty-body", "-"},
        {139, 75, C, "no-values", "-"},
        {139, 76, S, "fixed-fields", "int32"},
        {139, 77, C, "decoded", "int32"},
        {139, 78, C, "raw-pass", "-"},
        {139, 79, C, "decoded", "int32,int32,int32,int32"},
        {139, 80, S, "fixed-fields", "int32"},
        {139, 80, C, "raw-pass", "-"},
        {139, 81, S, "empty-body", "-"},
        {139, 81, C, "decoded", "int32"},
        {139, 82, C, "no-values", "-"},
        {139, 83, S, "fixed-fields", "string,string"},
        {139, 83, C, "decoded", "uint8"},
        {139, 84, C, "no-values", "-"},
        {139, 85, S, "empty-body", "-"},
        {139, 85, C, "raw-pass", "-"},
        {139, 86, S, "fixed-fields", "uint8"},
        {139, 87, S, "fixed-fields", "int32,int32"},
        {139, 88, C, "decoded", "uint8"},
        {139, 89, C, "decoded", "int32"},
        {139, 90, S, "empty-body", "-"},
        {139, 91, S, "fixed-fields", "int32"},
        {139, 91, C, "decoded", "int32,string,string"},
        {139, 92, S, "empty-body", "-"},
        {139, 93, S, "empty-body", "-"},
        {139, 93, C, "decoded", "int32"},
        {139, 94, S, "empty-body", "-"},
        {139, 97, S, "empty-body", "-"},
        {139, 97, C, "decoded", "int8,int8,int32,int16,int16,int8"},
        {139, 98, S, "fixed-fields", "int8"},
        {139, 98, C, "decoded", "int8,int32"},
        {139, 99, S, "empty-body", "-"},
        {139, 100, S, "fixed-fields", "int8"},
        {139, 101, C, "decoded", "uint8"},
        {139, 102, S, "empty-body", "-"},
        {139, 102, C, "raw-pass", "-"},
        {139, 103, S, "fixed-fields", "uint8"},
        {139, 104, S, "fixed-fields", "int32,int32"},
        {139, 105, C, "decoded", "int32"},
        {139, 106, S, "fixed-fields", "int32"},
        {139, 106, C, "raw-pass", "-"},
        {139, 107, C, "decoded", "int8,int32,int32,int32,int32,int32,int32,int32"},
        {139, 108, S, "empty-body", "-"},
        {139, 109, C, "decoded", "int8"},
        {139, 110, S, "empty-body", "-"},
        {139, 110, C, "decoded", "int8"},
        {139, 111, C, "decoded", "int8,int8"},
        {139, 112, S, "empty-body", "-"},
        {139, 112, C, "raw-pass", "-"},
        {139, 113, S, "empty-body", "-"},
        {139, 114, S, "fixed-fields", "int8"},
        {139, 115, C, "decoded", "int32,int32,int32"},
        {139, 116, S, "empty-body", "-"},
        {139, 116, C, "decoded", "uint8"},
        {139, 117, S, "empty-body", "-"},
        {139, 118, S, "empty-body", "-"},
        {139, 118, C, "raw-pass", "-"},
        {139, 119, S, "empty-body", "-"},
        {139, 119, C, "raw-pass", "-"},
        {139, 120, S, "fixed-fields", "int32"},
        {139, 120, C, "decoded", "uint8,int32"},
        {139, 121, S, "fixed-fields", "uint8,uint8,int64"},
        {139, 121, C, "raw-pass", "-"},
        {139, 122, S, "fixed-fields", "uint8,uint8"},
        {139, 122, C, "raw-pass", "-"},
        {139, 123, C, "decoded", "uint8"},
        {139, 124, S, "empty-body", "-"},
        {139, 124, C, "raw-pass", "-"},
        {139, 125, S, "fixed-fields", "uint8"},
        {139, 125, C, "decoded", "uint8,uint8"},
        {139, 126, S, "empty-body", "-"},
        {139, 127, C, "decoded", "uint32"},
        {139, 128, C, "decoded", "uint8"},
        {139, 129, S, "empty-body", "-"},
        {139, 129, C, "raw-pass", "-"},
        {139, 130, S, "fixed-fields", "uint8"},
        {139, 131, S, "fixed-fields", "int32,int32"},
        {139, 132, C, "decoded", "int32"},
        {139, 133, C, "decoded", "int8,int8"},
        {139, 134, S, "empty-body", "-"},
        {139, 134, C, "raw-pass", "-"},
        {139, 135, S, "empty-body", "-"},
        {139, 136, S, "fixed-fields", "int8"},
        {139, 137, C, "decoded", "int8"},
        {139, 138, S, "empty-body", "-"},
        {139, 138, C, "decoded", "int32,int32,int16,int16,int32"},
        {139, 139, S, "empty-body", "-"},
        {139, 139, C, "raw-pass", "-"},
        {139, 140, C, "decoded", "string,string,int8"},
        {139, 141, S, "fixed-fields", "int8"},
        {139, 141, C, "decoded", "int8"},
        {139, 142, C, "decoded", "int8"},
        {139, 143, C, "decoded", "uint8"},
        {139, 144, S, "empty-body", "-"},
        {139, 144, C, "raw-pass", "-"},
        {139, 145, S, "counted-list-of-records", "uint8,count*record"},
        {139, 145, C, "raw-pass", "-"},
        {139, 146, S, "empty-body", "-"},
        {139, 146, C, "decoded", "uint16"},
        {139, 147, S, "fixed-fields", "uint8"},
        {139, 148, S, "fixed-fields", "uint32,uint8"},
        {139, 148, C, "decoded", "uint32,uint8"},
        {139, 149, C, "decoded", "uint8"},
        {139, 150, S, "empty-body", "-"},
        {139, 150, C, "raw-pass", "-"},
        {139, 151, S, "fixed-fields", "uint8"},
        {139, 152, S, "fixed-fields", "int32,int32"},
        {139, 153, C, "decoded", "int32"},
        // system 146
        {146, 1, S, "empty-body", "-"},
        {146, 1, C, "raw-pass", "-"},
        {146, 2, S, "empty-body", "-"},
        {146, 2, C, "raw-pass", "-"},
        {146, 3, S, "empty-body", "-"},
        {146, 4, S, "empty-body", "-"},
        {146, 5, S, "empty-body", "-"},
        {146, 6, S, "fixed-fields+without-argument-check", "uint16"},
        {146, 7, C, "raw-pass", "-"},
        {146, 8, C, "raw-pass", "-"},
        {146, 9, S, "fixed-fields", "int32"},
        // system 179
        {179, 28, S, "no-encoder", "uint16"},
        {179, 29, S, "no-encoder", "-"},
        {179, 30, S, "fixed-fields+without-argument-check+log-line", "uint64,int8"},
        {179, 30, C, "raw-pass+log-line", "-"},
        {179, 31, S, "empty-body+without-argument-check", "-"},
        {179, 32, C, "raw-pass", "-"},
        {179, 33, S, "fixed-fields", "int32"},
        {179, 33, C, "raw-pass", "-"},
        {179, 40, C, "raw-pass", "-"},
        {179, 41, C, "raw-pass", "-"},
        // system 184
        {184, 1, C, "raw-pass", "-"},
        {184, 2, C, "raw-pass", "-"},
        {184, 3, S, "fixed-fields+without-argument-check", "int64"},
        {184, 3, C, "raw-pass", "-"},
    };
    // The rows are built once, on the first call, and handed out by reference, so the four walks
    // below share one list and must not change it.
    return rows;
}

// These ids have to agree with the system column of tables(), because both go into the same
// catalogue check. Adding the rows of a further system means adding its id here too.
const std::set<int>& systems() {
    static const std::set<int> ids = {5, 6, 9, 24, 26, 129, 139, 146, 179, 184};
    return ids;
}

// A record as the skill model builds them: int16 skill id, int32 slot.
Value slotRecord(std::int16_t skill, std::int32_t slot) {
    // A record carries its own writer, which the encoder runs when it reaches the element. The
    // writer captures by value because it runs after this function has returned and its parameters
    // are gone.
    return Value::record(
        [=](native::NetPacket& p) {
            // The order of the two writes is the order on the wire, six bytes for each record.
            // slotRecord(7, -1) gives the int16 7 and then the int32 -1, which is what
            // twoSlotsBody spells out by hand.
            p.writeShort(skill);
            p.writeInt(slot);
        },
        "slot");
}

// The settings model's list with its writer: for each setting number i from
// 1, the int32 i and the int32 value.
Value settingsRecord(std::vector<std::int32_t> values) {
    // The lambda keeps its own copy of the list, so the record stays valid after the caller's
    // temporary list is gone. It writes no count: the count is a separate argument of (129, 2),
    // and the two are not tied together here.
    return Value::record(
        [values](native::NetPacket& p) {
            // For {10, 0, -1} the loop writes 1, 10, 2, 0, 3, -1, that is 24 bytes. An empty list
            // writes nothing.
            for (std::size_t i = 0; i < values.size(); ++i) {
                // The index starts at 0 but the setting numbers start at 1, hence the + 1. The
                // cast brings the size_t down to the int32 that goes out.
                p.writeInt(static_cast<std::int32_t>(i + 1));
                p.writeInt(values[i]);
            }
        },
        "settings");
}

// The device report of a desktop: platform 3, channel 12, empty device texts.
std::vector<Value> desktopReport() {
    // Each pair is a list of key and value in that order, matching the (string,string) tuple in
    // the row of (139, 64). The parameters are taken by value and moved on, so literals can be
    // passed directly.
    auto pair = [](Value k, Value v) { return Value::list({std::move(k), std::move(v)}); };
    // The leading 5 is the count of pairs and has to change with the list. Their order is the
    // order on the wire. The platform is given as the number 3 but the field is a string, so the
    // body holds the text "3"; the channel is given as text already.
    return {5, Value::list({pair("pfid", 3), pair("ditchid", "12"), pair("mac", ""), pair("device_type", ""),
                            pair("device", "")})};
}
Bytes desktopReportBody() {
    // Written out by hand and not derived from desktopReport(), so that a mistake in the one is
    // not repeated in the other. The int32 count is followed by ten strings; an empty value still
    // goes out as a string of length zero and is not skipped.
    return Body()
        .i32(5)
        .str("pfid")
        .str("3")
        .str("ditchid")
        .str("12")
        .str("mac")
        .str("")
        .str("device_type")
        .str("")
        .str("device")
        .str("");
}

// Above INT64_MAX, so a path through a signed 64-bit integer would turn it negative. A double
// cannot hold it either: near 2^64 doubles lie 2048 apart, and this value would round up to 2^64
// itself. Only a true uint64 path brings it through unchanged.
constexpr std::uint64_t kBigSeries = 18446744073709551000u;

// The rows whose arguments are more than one scalar per field.
std::optional<EncodeSample> listSample(const TableRow& r) {
    // The values are picked to show the field widths and signs: -300 needs both bytes of the
    // int16, and 70000 does not fit in 16 bits, so a slot cut down to a short would show up in the
    // comparison.
    const Value twoSlots = Value::list({slotRecord(7, -1), slotRecord(-300, 70000)});
    // One count byte and two records of six bytes make 13 bytes.
    const Bytes twoSlotsBody = Body().u8(2).i16(7).i32(-1).i16(-300).i32(70000);
    // The key joins both ids into one number: (5, 6) becomes 5006 and (139, 145) becomes 139145.
    // This is unambiguous while sub ids stay below 1000; the largest in the tables is 200. The
    // direction is not part of the key, so 9002 fits both rows of (9, 2), while the sample holds
    // encoder arguments and is meant for the row to the server.
    switch (r.sys * 1000 + r.sub) {
        case 5005:
        case 5006:
        case 5009:
        case 139145:
            // These four messages share one sample, since each sends a uint8 count and then lets
            // every record write itself. The row of (5, 6) names the record's fields while the
            // others just say "record", but the bytes are the same.
            return EncodeSample{{2, twoSlots}, twoSlotsBody};
        case 9002:
            // The row says values-in-another-order=1:3:2: the text is the second argument but goes
            // out last, after the flag given as the third. The "%s" in the text has to arrive as
            // plain characters, not as a conversion.
            return EncodeSample{{-2000000001, "密语%s", 1}, Body().i32(-2000000001).u8(1).str("密语%s")};
        case 26116:
            // The count is the second argument, and it is repeated in front of the list elements
            // as an int32. The elements are bare uint32 values and not records.
            return EncodeSample{{123456, 2, Value::list({48, 47})}, Body().i32(123456).i32(2).u32(48).u32(47)};
        case 26148:
            // Elements are looked up by key and not by position: the second map names count before
            // series, yet series still goes out first. Its series is given as text because
            // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992. The
            // count 65535 is the largest a uint16 holds.
            return EncodeSample{{2, Value::list({Value::map({{"series", kBigSeries}, {"count", 3}}),
                                                 Value::map({{"count", 65535}, {"series", "9007199254740993"}})})},
                                Body().u8(2).u64(kBigSeries).u16(3).u64(9007199254740993u).u16(65535)};
        case 129002:
            // The first int32 is the count argument; the six that follow come from the writer of
            // settingsRecord, so the body is 4 + 24 = 28 bytes.
            return EncodeSample{{3, settingsRecord({10, 0, -1})},
                                Body().i32(3).i32(1).i32(10).i32(2).i32(0).i32(3).i32(-1)};
        case 139064:
            return EncodeSample{desktopReport(), desktopReportBody()};
        default:
            // No sample means that the row has one scalar for each field, and encodeSample falls
            // back to the general one.
            return std::nullopt;
    }
}

EncodeSample encodeSample(const TableRow& r) {
    // The hand-made samples have to be asked first, because the general sample gives one scalar
    // per field and cannot build a list. A new row that takes a list, or takes its arguments in
    // another order than it writes them, needs a case in listSample.
    if (auto special = listSample(r)) return *special;
    return cattest::fixedFieldSample(r);
}

// Gives the body to feed in and what must come out of it. Two forms need a hand-made sample here;
// the others use the shared one.
DecodeSample decodeSample(const TableRow& r) {
    DecodeSample s;
    const std::string form = r.form;
    // The form is compared by its beginning, so a mark added after a '+' would not change which
    // sample is used.
    if (startsWith(form, "leading-fields-then-packet")) {
        // One int32 belongs to the form; the byte and the text after it are there for the handler
        // to read from the packet.
        s.body = Body().i32(-5).u8(1).str("rest");
        s.values = {-5};
        s.packet = true;
        // The handler gets the packet standing just after the leading int32, so at byte 4,
        // together with the value -5.
        s.position = 4;
        // Just the four bytes of the int32 are read as fields. The rest of the body does not
        // count, since the decoder leaves it unread.
        s.fieldBytes = 4;
        return s;
    }
    // The fields of this form are not in the row, which shows "-": how many values follow the tip
    // id depends on the letters of the tip's template.
    if (startsWith(form, "text-template")) {
        // A shipped tip: "%s获得了%d点经验", letters "sd".
        s.body = Body().u8(3).i32(100100001).str("玩家%s").i32(-1500);
        // The letter s reads the string and d the int32. The "%s" that is part of the player's
        // name stays as it is in the result: the inserted text is not scanned for conversions
        // again, otherwise -1500 would land in the name.
        s.values = {3, 100100001, "玩家%s获得了-1500点经验"};
        // Every byte of this body is a field: 1 for the first value, 4 for the tip id, 2 + 8 for
        // the string with its length, and 4 for the number, 19 in all.
        s.fieldBytes = s.body.size();
        return s;
    }
    return cattest::basicDecodeSample(r);
}

// For the tests that feed in incoming messages. Each one starts from a freshly loaded catalogue.
// The CoreRowsSession tests do not use this fixture and load the protocols themselves.
class CoreRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the load so that each test sees the catalogue as loadAllProtocols
        // builds it, without leftovers from an earlier test in the same process.
        cattest::resetCatalogue();
        loadAllProtocols();
    }
    void TearDown() override {
        cattest::resetCatalogue();
        // A tip test may have loaded its own small table. Without this it would stay in place for
        // the tests that follow, and the one that expects the shipped tips would depend on the
        // order of the run.
        TipMsg::clear();
    }
};

// The comparison goes both ways, so a message that is added, dropped or given another form in one
// of these systems needs the same change in tables().
TEST_F(CoreRows, TheCatalogueHoldsExactlyTheRowsOfTheTables) {
    cattest::expectTheDumpHoldsExactly(tables(), systems());
}

// A session test loads the protocols itself, after creating its session, because it does not run
// the fixture's SetUp. The later session tests keep the same order.
TEST(CoreRowsSession, EveryEncoderWritesItsSampleArgumentsByteForByte) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // A message the quest model writes itself has no encoder: nothing goes out.
    cattest::expectEveryEncoderWritesItsSample(session, tables(), encodeSample);
}

TEST_F(CoreRows, EveryDecoderHandsItsHandlerTheSampleValues) {
    cattest::expectEveryDecoderHandsItsSample(tables(), decodeSample);
}

// Takes the same samples as the test above, so a body that decodes in full there is the one that
// is cut here. It matters for the forms that read fields; a raw-pass or no-values message reads no
// byte of its own, as the zero counts further down show.
TEST_F(CoreRows, ABodyOneByteShortFailsThatMessageAloneWithTheBanner) {
    cattest::expectAShortBodyFailsItsMessageAlone(tables(), decodeSample);
}

// ---- named cases ----------------------------------------------------------

TEST(CoreRowsSession, NamedRequestsWriteTheirBodiesByteForByte) {
    // Each case gives a title, the ids, the arguments and the whole expected body. In (5, 6) the
    // count 1 ends the list before the 7, which is no record, so that element does no harm. In
    // (26, 98) a missing third argument goes out as 0, and in (139, 83) missing texts go out as
    // empty strings. (146, 6) takes 65535, the top of a uint16, while (146, 9) takes 65536, which
    // needs the int32. (179, 30) passes the largest uint64 as text.
    const std::vector<cattest::RequestCase> cases = {
        {"(5, 2) a skill use carries the target handle as int64 between the skill id and the point",
         5,
         2,
         {101, std::int64_t{9007199254740993}, 30, 40, 6},
         Body().u16(101).i64(9007199254740993).u16(30).u16(40).u8(6)},
        {"(5, 6) a count below the records writes only the first",
         5,
         6,
         {1, Value::list({slotRecord(1, 2), 7})},
         Body().u8(1).i16(1).i32(2)},
        {"(9, 2) a private message puts the flag before the text",
         9,
         2,
         {77, "你好", 0},
         Body().i32(77).u8(0).str("你好")},
        {"(9, 1) a GM command on channel 7", 9, 1, {7, 0, "@level 10"}, Body().u8(7).u8(0).str("@level 10")},
        {"(26, 24) stop collecting: all zeros", 26, 24, {0, 0, 0, 0}, Body().i64(0).i32(0).i32(0).i32(0)},
        {"(26, 98) a page flag left out is 0", 26, 98, {3, 2}, Body().u8(3).u16(2).u8(0)},
        {"(26, 116) the team and sect of another player",
         26,
         116,
         {5001, 2, Value::list({48, 47})},
         Body().i32(5001).i32(2).u32(48).u32(47)},
        {"(26, 148) two selected decorations",
         26,
         148,
         {2, Value::list({Value::map({{"series", "1234567890123456789"}, {"count", 1}}),
                          Value::map({{"series", kBigSeries}, {"count", 2}})})},
         Body().u8(2).u64(1234567890123456789u).u16(1).u64(kBigSeries).u16(2)},
        {"(26, 148) a count below the list writes only the first items",
         26,
         148,
         {1, Value::list({Value::map({{"series", 9}, {"count", 4}}), Value::map({{"series", 10}, {"count", 5}})})},
         Body().u8(1).u64(9).u16(4)},
        {"(129, 2) the count, then the settings list's own writer",
         129,
         2,
         {2, settingsRecord({1, 0})},
         Body().i32(2).i32(1).i32(1).i32(2).i32(0)},
        {"(129, 2) a list without a writer sends the count alone", 129, 2, {2, Value::list({1, 0})}, Body().i32(2)},
        {"(139, 1) the sect's third rule ticked", 139, 1, {2, 1}, Body().u8(2).u8(1)},
        {"(139, 64) the desktop device report", 139, 64, desktopReport(), desktopReportBody()},
        {"(139, 83) without values: two empty texts", 139, 83, {}, Body().str("").str("")},
        {"(139, 83) with one text: the second empty", 139, 83, {"a"}, Body().str("a").str("")},
        {"(139, 145) count 0 sends the count byte alone", 139, 145, {0}, Body().u8(0)},
        {"(146, 6) a daily quest id as uint16", 146, 6, {65535}, Body().u16(65535)},
        {"(146, 9) a weekly quest id as int32", 146, 9, {65536}, Body().i32(65536)},
        {"(179, 30) a jade's series and claim rate",
         179,
         30,
         {"18446744073709551615", 2},
         Body().u64(18446744073709551615u).i8(2)},
        {"(184, 3) the entity handle", 184, 3, {std::int64_t{-2}}, Body().i64(-2)},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The cases run one after another over the same session, so they have to be requests that
    // succeed; failing ones have tests of their own below.
    cattest::expectRequestsWriteTheirBodies(session, cases);
}

// The counterpart of the case above in which the count is lower than the list: a count that is too
// low shortens the list, one that is too high fails the whole request.
TEST(CoreRowsSession, ASlotRequestWithACountAboveItsRecordsSendsNothing) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The capture has to be in place before the send, since the failure shows itself only in the
    // log.
    native::ScopedLogCapture log;
    // The count says 3 but the list has two records. The encoder gets as far as the third element
    // and gives up there, and the two records already written are not sent either.
    PacketDispatcher::send_protocol(5, 6, {3, Value::list({slotRecord(1, 1), slotRecord(2, 2)})});
    EXPECT_TRUE(log.contains(banner(5, 6))) << log.text();
    EXPECT_TRUE(log.contains("element 3 is missing")) << log.text();
    // A valid request without a body serves as the marker: if it is the first frame to arrive, the
    // failed one before it was dropped.
    PacketDispatcher::send_protocol(5, 24);
    const auto frames = session.frames(1);
    // Stops the test here if the number of frames is wrong, because the checks below read
    // frames[0].
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].subId, 24) << "the failed request must not be sent";
    // The series number is taken even though building the body fails, so the next request carries
    // 2 and the numbers have a gap. This differs from a message without an encoder, which takes no
    // number.
    EXPECT_EQ(frames[0].series, 2) << "the failed request used up series 1";
}

TEST(CoreRowsSession, TheStoryDungeonMessagesHaveNoEncoder) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The two rows with the form "no-encoder". Sending them puts out no frame, whether arguments
    // are given, as here, or not, as in the next call.
    PacketDispatcher::send_protocol(179, 28, {3});
    PacketDispatcher::send_protocol(179, 29);
    // The first of the three that has an encoder, and so the single frame that is expected.
    PacketDispatcher::send_protocol(179, 31);
    const auto frames = session.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].subId, 31);
    // The number is still 1: the two calls without an encoder did not use up a series, unlike a
    // request whose encoder fails.
    EXPECT_EQ(frames[0].series, 1);
    EXPECT_TRUE(frames[0].body.empty());
}

TEST(CoreRowsSession, LogLinesGoThroughThePrintAndLeaveTheMessageAlone) {
    // A case to the server fills the arguments and leaves the body empty; a case to the client
    // does the reverse. The last text is the line that must appear in the log, compared as
    // written, so the comma in "26,36" and the dots in "26.106" and "26.107" matter. (26, 107) has
    // an empty body and still logs, since its form passes the packet on without reading it.
    const std::vector<cattest::LogCase> cases = {
        {"(179, 30) to server", 179, 30, S, {1, 1}, {}, "经验玉......send"},
        {"(179, 30) to client", 179, 30, C, {}, Body().u8(1), "经验玉......server"},
        {"(26, 36) to client", 26, 36, C, {}, Body().u8(1), "服务器响应26,36"},
        {"(26, 106) to client", 26, 106, C, {}, Body().i64(5).i16(3), "服务器响应26.106"},
        {"(26, 107) to client", 26, 107, C, {}, Body(), "服务器响应26.107"},
        {"(139, 40) to server", 139, 40, S, {1}, {}, "发送请求"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectLogLinesLeaveTheMessageAlone(session, cases);
}

TEST(CoreRowsSession, TheReviveChoiceLogsItsLineAlsoWhenTheSendFails) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    // A list stands where the row wants an int32, so the encoder fails. The log line has to come
    // out all the same.
    PacketDispatcher::send_protocol(139, 40, {Value::list({1})});
    const std::string text = log.text();
    const std::size_t line = text.find("发送请求");
    const std::size_t failure = text.find(banner(139, 40));
    ASSERT_NE(line, std::string::npos) << text;
    // This check is needed before the comparison: a missing banner gives npos, the largest size_t,
    // and any line position would then count as being in front of it.
    ASSERT_NE(failure, std::string::npos) << text;
    // The line comes first, so it is written before the arguments are encoded and not as a report
    // of a finished send.
    EXPECT_LT(line, failure);
}

TEST_F(CoreRows, NamedMessagesReachTheirHandlersAsTheirFormsSay) {
    // After the body come the expected values, whether the handler gets the packet, and how many
    // bytes have been read. In (5, 5) the uint16 7 is followed by 04, the low byte of the
    // little-endian 0x01020304, so the uint8 is 4 and three bytes remain. A string takes two bytes
    // of length plus its UTF-8 bytes: (139, 40) reads 4 + 8 + 4 + 1 + 4 + 1 = 22, and (9, 4) reads
    // 8 + 5 = 13.
    const std::vector<cattest::MessageCase> cases = {
        {"(5, 5) the later definition reads three bytes of a six-byte body",
         5,
         5,
         Body().u16(7).i32(0x01020304),
         {7, 4},
         false,
         3},
        {"(5, 2) goes to the upgrade handler as skill id and level", 5, 2, Body().u16(12).u16(3), {12, 3}, false, 4},
        {"(26, 8) hands the mail model four values",
         26,
         8,
         Body().u32(500000000).u32(1).u32(88).u32(2),
         {500000000, 1, 88, 2},
         false,
         16},
        {"(26, 103) is decoded though its handler does nothing", 26, 103, Body().i32(9), {9}, false, 4},
        {"(26, 117) is passed on unread", 26, 117, Body().u8(1), {}, true, 0},
        {"(139, 1) reaches the misc controller as the packet at its first byte", 139, 1, Body().i32(0x15), {}, true, 0},
        {"(139, 38) passes the packet after its leading int32, then the int32",
         139,
         38,
         Body().i32(-9).u16(1).u8(2),
         {-9},
         true,
         4},
        {"(139, 39) countdown and two unused values", 139, 39, Body().i32(30).u8(1).i32(2), {30, 1, 2}, false, 9},
        {"(139, 40) the revive prompt naming the killer",
         139,
         40,
         Body().u32(1).str("敌人").i32(10).u8(1).i32(-500).u8(1),
         {1, "敌人", 10, 1, -500, 1},
         false,
         22},
        {"(139, 56) passes no values", 139, 56, Body().u8(1), {}, false, 0},
        {"(9, 4) NPC speech with a handle above INT64_MAX",
         9,
         4,
         Body().u64(kBigSeries).str("来"),
         {kBigSeries, "来"},
         false,
         13},
    };
    cattest::expectMessagesReachTheirHandlers(cases);
}

TEST_F(CoreRows, TheSettingFlagsHandlerReadsTheWordFromThePacket) {
    // Starts at a value the message does not carry, so a handler that is not called cannot pass
    // for one that read the word.
    std::int32_t word = -1;
    // The message is raw-pass, so the handler has no ready values and reads the int32 from the
    // packet itself. That works because the packet still stands at its first byte. The lambda
    // writes to a local by reference and may only be called during this test.
    PacketDispatcher::register_protocol_callback(139, 1, [&](const ProtocolArgs& a) { word = a.pack().readInt(); });
    decode(139, 1, Body().i32(0x15));
    EXPECT_EQ(word, 0x15);
}

TEST_F(CoreRows, MessagesWithoutAHandlerStillReadTheirFields) {
    // (139, 22): uint16, string, six int32; a byte beyond them stays unread.
    EXPECT_EQ(decode(139, 22, Body().u16(1).str("ab").i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).u8(0xEE)), 30u);
    // decode returns the number of bytes read. Four of the five bytes belong to the int32; an
    // extra byte at the end is no error.
    EXPECT_EQ(decode(26, 9, Body().i32(1).u8(0xEE)), 4u);
    // A raw-pass message leaves all reading to its handler, and with none registered the body
    // stays untouched.
    EXPECT_EQ(decode(179, 40, Body().u8(1)), 0u);
    // A no-values message does not read its body either, even when there is one.
    EXPECT_EQ(decode(139, 9, Body().u8(1)), 0u);
}

// ---- system tips (9, 2) ---------------------------------------------------

constexpr const char* kTestTips = R"({
    "1": ["%d个%s", "ds"],
    "2": ["无参数的提示", ""],
    "3": ["只有%s", "sxd"],
    "4": ["%d级", "s"],
    "5": ["%s和%s", "s"],
    "6": ["%s", "s"],
    "7": ["完成%s%", "s"],
    "8": ["%s获得%d", "sd"],
    "9": ["恭喜%s在竞技场中获得第%d名", "sd"],
    "10": ["<type=0 text=恭喜%s获得第%d名>", "sd"]
})";

// One system tip: the template to use, the bytes that follow its id, and either the finished text
// or the error that is expected. The defaults fit the plain success, in which the whole body is
// read.
struct TipCase {
    const char* name;
    // The key of a row in kTestTips. One case uses 999, which has no row there.
    std::int32_t tip;
    Bytes values;            // the bytes after the tip id
    const char* text;        // the finished text; none: the message fails
    // Compared in the cases that yield a text; after a failure the position of the packet is not
    // checked.
    std::size_t unread = 0;  // bytes the decoder leaves
    // Compared in the cases without a text; a success leaves it empty.
    const char* error = "";  // what the banner says
};

TEST_F(CoreRows, SystemTipsAreFormattedFromTheirTemplates) {
    // The table has to be loaded before the first message, because the decoder looks up the
    // letters in it to know what to read. If loading fails, the cases below would mean nothing, so
    // the test stops.
    ASSERT_TRUE(TipMsg::loadFromJson(kTestTips, "test tips"));
    // The letters decide what is read and the template decides what is used. Tip 3 reads both the
    // string and the int32, leaving nothing, though its text takes only the string. Tip 999 leaves
    // 7 bytes: 4 for the int32 and 2 + 1 for "x". Tip 8 needs four bytes for d and finds two. In
    // tip 9 the braces of the name turn into full-width ones; in tip 10 a space becomes &20, '>'
    // becomes &5D and '<' becomes &5B, while the template's own marks stay.
    const std::vector<TipCase> cases = {
        {"letters d then s read an int32, then a string", 1, Body().i32(5).str("苹果"), "5个苹果"},
        {"no letters read nothing after the tip id", 2, Body().u8(9), "无参数的提示", 1},
        {"s, another letter, d: the string alone fills the template", 3, Body().str("甲").i32(7), "只有甲"},
        {"a server string holding conversions stays text", 6, Body().str("%s%d%n%%"), "%s%d%n%%"},
        {"a tip id without a row reads nothing more", 999, Body().i32(1).str("x"), kTipNotFound.data(), 7},
        {"a string where the template wants an integer", 4, Body().str("10"), nullptr, 0, "conversion 1 (%d)"},
        {"more conversions than letters", 5, Body().str("甲"), nullptr, 0, "has no value"},
        {"letters that want more than the body holds", 8, Body().str("甲").u16(1), nullptr, 0, "readInt"},
        {"a template that ends in a lone percent sign", 7, Body().str("任务"), nullptr, 0, "lone '%'"},
        // Server strings are text in the tip's markup.
        {"a name with colour and image marks stays text", 9, Body().str("{c=ff0000}x{t=image,src=../x}").i32(3),
         "恭喜｛c=ff0000｝x｛t=image,src=../x｝在竞技场中获得第3名"},
        {"in a chat block template a name can end no attribute or block", 10, Body().str("a b><type=9 x").i32(2),
         "<type=0 text=恭喜a&20b&5D&5Btype=9&20x获得第2名>"},
    };
    cattest::Recorder rec;
    // One recorder serves all the cases, which is why its calls are cleared at the start of each
    // round and again before the follow-up message.
    rec.listen(9, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.calls.clear();
        // A new capture for each case, so the banner of an earlier failure cannot satisfy or spoil
        // the checks of this one.
        native::ScopedLogCapture log;
        // The head is the same for each case, one byte and the int32 tip id; the bytes after it
        // are appended without a length or count of their own.
        const Bytes body = Body().u8(4).i32(c.tip).raw(c.values);
        native::NetPacket p = cattest::incoming(9, 2, body);
        // The packet is built and dispatched here, not through decode, because the checks below
        // ask the packet how much of it is left.
        PacketDispatcher::do_game_logic(9, 2, p);
        if (c.text != nullptr) {
            // Exactly one call is expected, and it has to be there before calls[0] is read. The
            // log is printed along, since it says why a message failed.
            ASSERT_EQ(rec.calls.size(), 1u) << log.text();
            // The handler receives three values in place of the raw fields: the first byte, the
            // tip id and the finished text. The values that filled the template are not passed on
            // separately.
            EXPECT_EQ(rec.calls[0].call.values, (std::vector<Value>{4, c.tip, c.text}));
            EXPECT_EQ(p.remaining(), c.unread);
            EXPECT_FALSE(log.contains("Error Begin"));
            if (c.tip == 9) {
                // Parses the finished text the way markup is parsed. Had the name kept its ASCII
                // braces, the colour and image marks in it could take effect and the text would no
                // longer come back as one run.
                const auto runs = RichTextHelper::parse(c.text, engine::Color3B::WHITE);
                ASSERT_EQ(runs.size(), 1u) << "one plain run";
                EXPECT_EQ(runs[0].text, c.text);
            }
        } else {
            // A tip that cannot be formatted does not reach the handler at all, not even with a
            // partly filled text.
            EXPECT_TRUE(rec.calls.empty());
            EXPECT_TRUE(log.contains(banner(9, 2))) << log.text();
            // The banner names the message; this text names the reason, and tells the failing
            // cases apart.
            EXPECT_TRUE(log.contains(c.error)) << log.text();
        }
        // The next tip is handled as usual.
        rec.calls.clear();
        // Tip 2 has no letters, so these five bytes are a complete message. It runs after each
        // case and shows that a failure does not block the messages behind it.
        decode(9, 2, Body().u8(1).i32(2));
        EXPECT_EQ(rec.calls.size(), 1u);
    }
}

TEST_F(CoreRows, TheShippedTipTableServesTheSystemTips) {
    cattest::Recorder rec;
    // No table is loaded in this test, so the texts come from the shipped one. The expected
    // strings below therefore depend on its wording and have to follow when it changes.
    rec.listen(9, 2);
    decode(9, 2, Body().u8(1).i32(112800001).i32(88));
    // The result has a literal percent sign right behind the inserted 20, so this tip also covers
    // a '%' in a shipped template that is not a conversion.
    decode(9, 2, Body().u8(2).i32(200032).i32(20));
    // This tip takes no values, and the body ends after its id.
    decode(9, 2, Body().u8(3).i32(100200050));
    // The three messages are decoded first and compared afterwards, in the order in which they
    // were sent.
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].call.values, (std::vector<Value>{1, 112800001, "元宝不足，还需要88元宝"}));
    EXPECT_EQ(rec.calls[1].call.values, (std::vector<Value>{2, 200032, "本次活动获得20%的加成"}));
    EXPECT_EQ(rec.calls[2].call.values, (std::vector<Value>{3, 100200050, "元宝不足"}));
}

TEST(GetArgs, GivesTheValuesFromItsStartUpToTheFirstHole) {
    // start counts from 1, not from 0: with {1, "a", 3}, a start of 1 gives the whole list and a
    // start of 2 gives "a" and 3.
    struct Case {
        std::vector<Value> list;
        std::size_t start;
        std::vector<Value> expected;
    };
    // An empty Value() is a hole and ends the result, so {1, hole, 3} gives just 1 and the 3
    // behind it is lost; a hole in first place gives nothing. A start past the end, a start of 0
    // and an empty list also give an empty result and no error.
    const std::vector<Case> cases = {
        {{1, "a", 3}, 1, {1, "a", 3}},
        {{1, "a", 3}, 2, {"a", 3}},
        {{1, Value(), 3}, 1, {1}},
        {{Value(), 2}, 1, {}},
        {{1, 2}, 3, {}},
        {{1, 2}, 0, {}},
        {{}, 1, {}},
    };
    for (const auto& c : cases) {
        // The message prints the list and the start, since the cases have no names.
        EXPECT_EQ(getArgs(c.list, c.start), c.expected) << Value(c.list).toString() << " from " << c.start;
    }
    // Without a start the values are taken from the first one, and the hole cuts off "y" just the
    // same.
    EXPECT_EQ(getArgs({"x", Value(), "y"}), (std::vector<Value>{"x"}));
}

}  // namespace
