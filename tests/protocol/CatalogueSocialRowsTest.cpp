// Walks every row of the social and instance systems 10, 16, 20, 25, 28, 35,
// 39, 41, 43, 48, 138, 144, 148, 154, 172, 174 and 183: the catalogue holds
// exactly these rows in these forms (and each system its number of encoders,
// decoders and raw passes); every encoder writes its sample arguments byte for
// byte; every decoder hands its handler the sample values (or the packet at
// its first body byte); a body one byte short fails that message alone with
// the dispatcher's banner; without a handler a message is read and reaches
// nobody. Then the named cases of these systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueRowWalk.h"

namespace {

using cattest::append;
using cattest::banner;
using cattest::Body;
using cattest::Bytes;
using cattest::decode;
using cattest::DecodeSample;
using cattest::DumpRow;
using cattest::EncodeSample;
using cattest::hasForm;
using cattest::idRecord;
using cattest::label;
using cattest::sample;
using cattest::splitFields;
using cattest::startsWith;
using cattest::twoElements;

// The direction is part of a row's identity, because one sub id can stand for two unrelated
// layouts. In system 25, sub 20 carries an int8 to the server but a string and a uint32 to the
// client. One-letter names keep the third column of the tables narrow.
constexpr bool S = true;   // to server
constexpr bool C = false;  // to client

// The tables of the seventeen systems, in ascending sub id, the row to the
// server first.
const std::vector<DumpRow>& tables() {
    // Each row gives the system, the sub id, the direction, the form and the wire fields. A form
    // may carry further traits after a plus sign, such as raw-pass+log-line, so code that tests a
    // form looks at its start or searches inside it and does not compare it whole. In the wire
    // column "-" means no listed fields, "uint8=1" a field with a set value, "[int32]" a field
    // that may be left out, and "count*" a list whose length is the field just before it.
    static const std::vector<DumpRow> rows = {
        // system 43
        {43, 1, S, "empty-body", "-"},
        {43, 1, C, "raw-pass", "-"},
        {43, 2, S, "fixed-fields", "uint16,int8"},
        {43, 2, C, "raw-pass", "-"},
        {43, 3, S, "fixed-fields", "uint16"},
        {43, 101, S, "fixed-fields", "int8,int8,int8"},
        {43, 101, C, "raw-pass", "-"},
        {43, 102, C, "raw-pass", "-"},
        {43, 103, S, "empty-body", "-"},
        {43, 103, C, "raw-pass", "-"},
        {43, 104, S, "fixed-fields", "int8,int8"},
        {43, 104, C, "raw-pass", "-"},
        // system 28
        {28, 1, S, "empty-body", "-"},
        {28, 1, C, "raw-pass", "-"},
        {28, 2, S, "fixed-fields", "uint16"},
        {28, 2, C, "decoded", "uint16"},
        {28, 3, S, "empty-body", "-"},
        {28, 3, C, "decoded", "uint16,uint16,int32"},
        {28, 4, S, "fixed-fields", "uint16,uint8"},
        {28, 4, C, "decoded", "uint16,uint8"},
        {28, 5, S, "empty-body", "-"},
        {28, 5, C, "raw-pass", "-"},
        {28, 6, C, "decoded", "int64,uint16,uint32"},
        {28, 7, C, "decoded", "int64,uint16"},
        {28, 8, S, "counted-list-of-records", "uint8,count*record"},
        {28, 8, C, "raw-pass", "-"},
        {28, 9, C, "raw-pass", "-"},
        // system 25
        {25, 1, S, "empty-body", "-"},
        {25, 1, C, "raw-pass", "-"},
        {25, 3, C, "raw-pass", "-"},
        {25, 4, S, "fixed-fields", "int32,string"},
        {25, 4, C, "decoded", "int32,string"},
        {25, 5, S, "fixed-fields", "int32,uint16,uint16"},
        {25, 5, C, "values-in-another-order=1:2:3:4:5:7:8:6", "int32,int32,int32,int32,uint8,uint8,string,string"},
        {25, 6, S, "fixed-fields", "int32,string"},
        {25, 7, C, "raw-pass", "-"},
        {25, 8, S, "fixed-fields", "int32,int32"},
        {25, 8, C, "decoded", "int32,int32"},
        {25, 9, C, "raw-pass", "-"},
        {25, 12, S, "fixed-fields", "string,int32"},
        {25, 13, S, "fixed-fields", "int8"},
        {25, 15, S, "keyed-fields-of-one-argument", "int32,uint16,{serise:int64,number:int16}"},
        {25, 16, S, "fixed-fields", "uint8,int32,int32"},
        {25, 17, S, "fixed-fields", "int32,int32"},
        {25, 17, C, "decoded", "int32,int32"},
        {25, 18, S, "fixed-fields", "uint32"},
        {25, 18, C, "raw-pass", "-"},
        {25, 19, S, "empty-body", "-"},
        {25, 19, C, "raw-pass", "-"},
        {25, 20, S, "fixed-fields", "int8"},
        {25, 20, C, "decoded", "string,uint32"},
        {25, 21, S, "fixed-fields", "int8,int32"},
        {25, 21, C, "decoded", "int32,int32,int8,int32"},
        {25, 22, S, "fixed-fields", "int8,int32"},
        {25, 22, C, "decoded", "int32,int32"},
        {25, 23, S, "fixed-fields", "int32,string,int32"},
        {25, 23, C, "raw-pass", "-"},
        {25, 24, S, "fixed-fields+defined-twice", "int8,int32"},
        {25, 24, C, "decoded", "int32,int32,int32"},
        {25, 25, S, "empty-body", "-"},
        {25, 26, C, "decoded", "int8,uint32"},
        {25, 27, S, "empty-body", "-"},
        {25, 28, S, "empty-body", "-"},
        {25, 28, C, "raw-pass", "-"},
        {25, 29, S, "empty-body", "-"},
        {25, 29, C, "decoded", "uint16,int32"},
        {25, 30, C, "decoded", "uint16"},
        {25, 31, S, "fixed-fields", "int32,uint8,int32"},
        // system 41
        {41, 1, S, "empty-body", "-"},
        {41, 1, C, "raw-pass", "-"},
        {41, 2, C, "decoded", "uint8"},
        {41, 3, S, "fixed-fields", "uint8,int64"},
        {41, 3, C, "decoded", "int8"},
        {41, 4, S, "list-to-the-end", "int8,end*(int64)"},
        {41, 4, C, "decoded", "int32,uint8"},
        {41, 5, S, "counted-list-of-records", "int8,string,string,string,uint8,count*record"},
        {41, 5, C, "decoded", "int8"},
        {41, 6, S, "fixed-fields", "int64"},
        {41, 6, C, "decoded", "uint8,uint8"},
        {41, 7, C, "no-values", "-"},
        {41, 8, C, "no-values", "-"},
        {41, 9, C, "decoded", "int8,int32"},
        // system 10
        {10, 1, S, "empty-body", "-"},
        {10, 1, C, "raw-pass", "-"},
        {10, 2, S, "empty-body", "-"},
        {10, 2, C, "raw-pass", "-"},
        {10, 3, S, "fixed-fields", "int16,int16"},
        {10, 3, C, "raw-pass", "-"},
        {10, 4, S, "fixed-fields", "int16,int8,int8,string,string,int8"},
        {10, 4, C, "raw-pass", "-"},
        {10, 5, S, "fixed-fields", "int32,int32"},
        {10, 5, C, "raw-pass", "-"},
        {10, 6, S, "empty-body", "-"},
        {10, 6, C, "raw-pass", "-"},
        {10, 7, S, "fixed-fields", "int32,string"},
        {10, 7, C, "raw-pass", "-"},
        {10, 8, S, "fixed-fields", "int32,int32,string"},
        {10, 8, C, "raw-pass", "-"},
        {10, 9, S, "fixed-fields", "int32"},
        {10, 9, C, "raw-pass", "-"},
        {10, 10, S, "fixed-fields", "int32,int32"},
        {10, 10, C, "raw-pass+defined-twice", "-"},
        {10, 11, S, "empty-body", "-"},
        {10, 11, C, "raw-pass", "-"},
        {10, 12, S, "fixed-fields", "int32,int32"},
        {10, 12, C, "decoded", "int32,int8"},
        {10, 13, S, "fixed-fields", "int32"},
        {10, 13, C, "decoded", "uint8,uint8"},
        {10, 14, S, "fixed-fields", "int32,string"},
        {10, 14, C, "decoded", "string,uint8"},
        {10, 15, S, "fixed-fields", "string"},
        {10, 15, C, "raw-pass", "-"},
        {10, 16, S, "fixed-fields", "int32"},
        {10, 16, C, "raw-pass", "-"},
        {10, 17, S, "fixed-fields", "int8"},
        {10, 17, C, "raw-pass", "-"},
        {10, 18, S, "empty-body+defined-twice", "-"},
        {10, 18, C, "raw-pass", "-"},
        {10, 19, S, "empty-body", "-"},
        {10, 19, C, "decoded", "uint32"},
        {10, 20, S, "counted-list-of-tuples", "int32,count*(int8,int32,string)"},
        {10, 20, C, "raw-pass", "-"},
        {10, 21, S, "fixed-fields", "int32,int8"},
        {10, 21, C, "raw-pass", "-"},
        {10, 22, S, "counted-list-of-plain-values", "uint8,count*(int32)"},
        {10, 22, C, "decoded", "uint8,int32"},
        {10, 23, S, "fixed-fields", "uint8"},
        {10, 23, C, "raw-pass", "-"},
        {10, 24, S, "empty-body", "-"},
        {10, 24, C, "decoded", "uint8,int32,uint32,uint32,uint16,uint32"},
        {10, 25, S, "empty-body", "-"},
        {10, 25, C, "raw-pass", "-"},
        {10, 26, S, "fixed-fields", "uint8,int32"},
        {10, 26, C, "decoded", "uint16,uint8"},
        {10, 27, S, "empty-body", "-"},
        {10, 29, S, "empty-body", "-"},
        {10, 30, S, "fixed-fields", "uint8"},
        {10, 30, C, "raw-pass", "-"},
        {10, 31, S, "fixed-fields", "string"},
        {10, 31, C, "raw-pass", "-"},
        {10, 32, S, "empty-body", "-"},
        {10, 32, C, "raw-pass", "-"},
        {10, 33, S, "fixed-fields", "int8"},
        {10, 34, S, "fixed-fields", "int32"},
        {10, 35, S, "fixed-fields", "uint16"},
        {10, 41, S, "empty-body", "-"},
        {10, 43, S, "fixed-fields", "uint8,uint8,uint16,uint8,int32"},
        {10, 50, S, "empty-body", "-"},
        {10, 50, C, "raw-pass", "-"},
        {10, 51, S, "fixed-fields", "int32,uint8"},
        {10, 51, C, "decoded", "int32,int32,int32"},
        {10, 53, C, "raw-pass", "-"},
        {10, 61, C, "raw-pass", "-"},
        {10, 100, S, "empty-body", "-"},
        {10, 100, C, "raw-pass", "-"},
        {10, 101, S, "empty-body", "-"},
        {10, 101, C, "raw-pass", "-"},
        {10, 102, S, "empty-body", "-"},
        {10, 102, C, "raw-pass", "-"},
        {10, 103, S, "empty-body", "-"},
        {10, 103, C, "raw-pass", "-"},
        {10, 104, S, "fixed-fields", "int32,int32"},
        {10, 104, C, "decoded", "int32,uint8,int32"},
        {10, 105, S, "fixed-fields", "int32"},
        {10, 105, C, "raw-pass", "-"},
        {10, 106, S, "empty-body+without-argument-check", "-"},
        {10, 106, C, "raw-pass", "-"},
        {10, 107, S, "fixed-fields+without-argument-check", "uint8"},
        {10, 107, C, "decoded", "uint8,uint8"},
        {10, 108, S, "empty-body+without-argument-check", "-"},
        {10, 108, C, "decoded", "uint8"},
        {10, 109, S, "fixed-fields+without-argument-check", "int32"},
        {10, 109, C, "raw-pass", "-"},
        {10, 110, S, "fixed-fields+without-argument-check", "int32,int32,uint8"},
        {10, 110, C, "decoded", "int32,int32,uint8,uint8,string,string,string,string"},
        {10, 111, S, "empty-body+without-argument-check", "-"},
        {10, 111, C, "decoded", "uint8,uint8,uint8"},
        {10, 112, S, "empty-body+without-argument-check", "-"},
        {10, 112, C, "raw-pass", "-"},
        {10, 113, S, "fixed-fields+without-argument-check", "uint8"},
        {10, 113, C, "decoded", "int32,int32,int32,uint8,int32"},
        {10, 114, S, "empty-body+without-argument-check", "-"},
        {10, 114, C, "decoded", "uint8"},
        {10, 115, S, "empty-body+without-argument-check", "-"},
        {10, 115, C, "raw-pass", "-"},
        {10, 116, S, "fixed-fields+without-argument-check", "uint8"},
        {10, 116, C, "raw-pass", "-"},
        {10, 117, S, "fixed-fields+without-argument-check", "uint8"},
        {10, 117, C, "raw-pass", "-"},
        {10, 118, S, "empty-body+without-argument-check", "-"},
        {10, 118, C, "raw-pass", "-"},
        {10, 119, S, "empty-body+without-argument-check", "-"},
        {10, 120, S, "empty-body+without-argument-check", "-"},
        {10, 121, S, "empty-body+without-argument-check", "-"},
        {10, 122, S, "empty-body+without-argument-check", "-"},
        {10, 122, C, "raw-pass", "-"},
        {10, 123, S, "empty-body+without-argument-check", "-"},
        {10, 123, C, "raw-pass", "-"},
        {10, 124, S, "fixed-fields+without-argument-check", "int8"},
        {10, 124, C, "raw-pass", "-"},
        // system 16
        {16, 1, S, "counted-list-of-tuples+without-argument-check", "int16,count*(int32,int32)"},
        {16, 1, C, "raw-pass", "-"},
        {16, 2, S, "empty-body+without-argument-check", "-"},
        {16, 2, C, "raw-pass", "-"},
        {16, 3, S, "counted-list-of-tuples+without-argument-check", "uint8,count*(int32,int32)"},
        {16, 3, C, "raw-pass", "-"},
        {16, 4, S, "fixed-fields+without-argument-check", "int32"},
        {16, 4, C, "raw-pass", "-"},
        {16, 5, S, "fixed-fields+without-argument-check", "int32"},
        {16, 7, C, "raw-pass", "-"},
        {16, 9, S, "empty-body+without-argument-check", "-"},
        {16, 9, C, "raw-pass", "-"},
        {16, 10, S, "counted-list-of-tuples+without-argument-check", "uint8,count*(int32,int32,uint8)"},
        {16, 10, C, "raw-pass", "-"},
        {16, 11, S, "fixed-fields+without-argument-check", "int32,int32,uint8"},
        {16, 11, C, "raw-pass", "-"},
        {16, 12, S, "fixed-fields+without-argument-check", "uint8"},
        {16, 12, C, "raw-pass", "-"},
        {16, 13, S, "fixed-fields+without-argument-check", "uint8"},
        {16, 13, C, "raw-pass", "-"},
        {16, 15, S, "fixed-fields+without-argument-check", "int32"},
        {16, 15, C, "raw-pass", "-"},
        {16, 16, S, "fixed-fields+without-argument-check", "int32,int8"},
        {16, 17, S, "fixed-fields+without-argument-check", "uint8"},
        {16, 17, C, "raw-pass", "-"},
        {16, 18, S, "fixed-fields+without-argument-check", "int16"},
        {16, 18, C, "raw-pass", "-"},
        {16, 19, S, "fixed-fields+without-argument-check", "int8"},
        {16, 19, C, "raw-pass", "-"},
        {16, 20, S, "empty-body+without-argument-check", "-"},
        {16, 20, C, "raw-pass", "-"},
        {16, 21, S, "empty-body+without-argument-check", "-"},
        {16, 21, C, "raw-pass", "-"},
        {16, 22, S, "fixed-fields+without-argument-check", "int32"},
        {16, 22, C, "raw-pass", "-"},
        {16, 23, S, "fixed-fields+without-argument-check", "int32"},
        {16, 23, C, "raw-pass", "-"},
        // system 148
        {148, 1, S, "empty-body+without-argument-check", "-"},
        {148, 1, C, "raw-pass", "-"},
        {148, 2, S, "fixed-fields+without-argument-check", "int32"},
        {148, 2, C, "raw-pass", "-"},
        {148, 3, S, "empty-body+without-argument-check", "-"},
        {148, 3, C, "raw-pass", "-"},
        {148, 4, S, "fixed-fields+without-argument-check", "uint8"},
        {148, 4, C, "raw-pass", "-"},
        {148, 5, S, "fixed-fields+without-argument-check", "uint8"},
        {148, 5, C, "raw-pass", "-"},
        {148, 6, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {148, 6, C, "raw-pass", "-"},
        {148, 7, S, "empty-body+without-argument-check", "-"},
        {148, 7, C, "raw-pass", "-"},
        {148, 8, S, "empty-body+without-argument-check", "-"},
        {148, 9, S, "empty-body+without-argument-check", "-"},
        {148, 9, C, "raw-pass", "-"},
        {148, 10, S, "empty-body+without-argument-check", "-"},
        {148, 10, C, "raw-pass", "-"},
        {148, 11, S, "empty-body+without-argument-check", "-"},
        {148, 11, C, "raw-pass", "-"},
        {148, 12, S, "empty-body+without-argument-check", "-"},
        {148, 12, C, "raw-pass", "-"},
        {148, 14, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {148, 15, S, "fixed-fields+without-argument-check", "uint8"},
        {148, 16, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        // system 144
        {144, 1, S, "empty-body+without-argument-check", "-"},
        {144, 1, C, "raw-pass", "-"},
        {144, 2, S, "empty-body+without-argument-check", "-"},
        {144, 2, C, "raw-pass", "-"},
        {144, 3, S, "fixed-fields+without-argument-check", "uint8,int32"},
        {144, 3, C, "raw-pass", "-"},
        {144, 4, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {144, 4, C, "raw-pass", "-"},
        {144, 5, C, "raw-pass", "-"},
        {144, 6, S, "fixed-fields+without-argument-check", "int32"},
        {144, 6, C, "raw-pass", "-"},
        {144, 7, S, "empty-body+without-argument-check", "-"},
        {144, 7, C, "raw-pass", "-"},
        {144, 8, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {144, 8, C, "raw-pass", "-"},
        {144, 9, S, "counted-list-of-keyed-elements+without-argument-check", "int32,count*{series:int32}"},
        {144, 9, C, "raw-pass", "-"},
        // system 154
        {154, 1, S, "fixed-fields", "int32,int32"},
        {154, 1, C, "raw-pass", "-"},
        {154, 2, S, "fixed-fields", "int32,uint8"},
        {154, 2, C, "decoded", "uint8"},
        {154, 3, S, "fixed-fields", "int32"},
        {154, 3, C, "decoded", "int32,int32"},
        {154, 4, S, "fixed-fields", "int32"},
        {154, 5, S, "fixed-fields", "uint32"},
        {154, 5, C, "decoded", "int32,string,uint8,int32,int32"},
        {154, 6, S, "fixed-fields", "int32"},
        {154, 7, S, "fixed-fields", "int32"},
        {154, 8, S, "fixed-fields", "int32"},
        {154, 50, S, "empty-body+without-argument-check", "-"},
        {154, 50, C, "raw-pass", "-"},
        {154, 51, S, "fixed-fields", "int32"},
        {154, 51, C, "raw-pass", "-"},
        {154, 52, S, "empty-body+without-argument-check", "-"},
        {154, 52, C, "raw-pass", "-"},
        {154, 53, S, "fixed-fields", "int32,int32,int32"},
        {154, 53, C, "raw-pass", "-"},
        {154, 54, S, "empty-body+without-argument-check", "-"},
        {154, 54, C, "raw-pass+log-line", "-"},
        {154, 55, C, "raw-pass", "-"},
        {154, 56, C, "raw-pass", "-"},
        {154, 57, C, "raw-pass", "-"},
        {154, 58, C, "raw-pass", "-"},
        {154, 60, S, "fixed-fields", "int32"},
        {154, 61, S, "fixed-fields", "int32,uint32"},
        {154, 62, S, "empty-body+without-argument-check", "-"},
        {154, 62, C, "raw-pass", "-"},
        {154, 63, S, "fixed-fields", "int32"},
        {154, 64, S, "empty-body+without-argument-check", "-"},
        {154, 65, S, "fixed-fields+without-argument-check", "int32"},
        {154, 65, C, "raw-pass", "-"},
        {154, 66, S, "fixed-fields+without-argument-check", "int32"},
        {154, 66, C, "raw-pass", "-"},
        {154, 67, S, "fixed-fields+without-argument-check", "uint32"},
        {154, 67, C, "raw-pass", "-"},
        {154, 68, S, "empty-body+without-argument-check", "-"},
        {154, 69, S, "fixed-fields+without-argument-check", "int32,uint8"},
        {154, 70, S, "fixed-fields+without-argument-check", "int32,int32"},
        {154, 70, C, "raw-pass", "-"},
        {154, 71, S, "fixed-fields+without-argument-check", "int32,uint32,int32,int8"},
        {154, 72, S, "empty-body+without-argument-check", "-"},
        {154, 73, S, "fixed-fields+without-argument-check", "int32"},
        // system 138
        {138, 1, C, "decoded", "int8"},
        {138, 2, S, "fixed-fields+fixed-value-field+without-argument-check", "uint8=1"},
        {138, 2, C, "raw-pass", "-"},
        {138, 3, S, "fixed-fields+without-argument-check", "uint8"},
        {138, 3, C, "decoded", "int32"},
        {138, 4, S, "fixed-fields+fixed-value-field+without-argument-check", "uint8=1,uint8"},
        {138, 5, S, "fixed-fields+fixed-value-field+without-argument-check", "uint8=1,uint8"},
        {138, 5, C, "decoded", "int32"},
        {138, 6, C, "decoded", "int8"},
        {138, 11, S, "fixed-fields", "uint8"},
        {138, 11, C, "raw-pass", "-"},
        {138, 12, S, "empty-body", "-"},
        {138, 12, C, "raw-pass", "-"},
        {138, 13, S, "empty-body", "-"},
        {138, 14, S, "empty-body", "-"},
        {138, 21, S, "fixed-fields+without-argument-check", "uint8,uint8"},
        {138, 21, C, "raw-pass", "-"},
        {138, 22, C, "decoded", "int8,int8,int8"},
        {138, 31, S, "empty-body", "-"},
        {138, 32, S, "empty-body", "-"},
        {138, 33, S, "empty-body", "-"},
        {138, 33, C, "raw-pass", "-"},
        {138, 34, C, "raw-pass", "-"},
        {138, 35, C, "raw-pass", "-"},
        {138, 36, C, "raw-pass", "-"},
        {138, 37, C, "raw-pass", "-"},
        {138, 38, C, "raw-pass", "-"},
        {138, 39, S, "fixed-fields", "int8"},
        {138, 39, C, "raw-pass", "-"},
        {138, 40, S, "empty-body", "-"},
        {138, 40, C, "raw-pass", "-"},
        {138, 41, S, "empty-body", "-"},
        {138, 41, C, "raw-pass", "-"},
        {138, 42, S, "empty-body+without-argument-check", "-"},
        {138, 42, C, "raw-pass", "-"},
        {138, 43, S, "fixed-fields+without-argument-check", "int32"},
        {138, 43, C, "raw-pass", "-"},
        {138, 44, S, "empty-body+without-argument-check", "-"},
        {138, 44, C, "raw-pass", "-"},
        {138, 45, S, "empty-body+without-argument-check", "-"},
        {138, 46, S, "fixed-fields+without-argument-check", "int32"},
        {138, 47, S, "empty-body+without-argument-check", "-"},
        {138, 47, C, "raw-pass", "-"},
        {138, 48, S, "empty-body+without-argument-check", "-"},
        {138, 49, S, "empty-body+without-argument-check", "-"},
        {138, 49, C, "raw-pass", "-"},
        {138, 50, S, "empty-body+without-argument-check", "-"},
        {138, 50, C, "raw-pass", "-"},
        {138, 51, S, "fixed-fields+without-argument-check", "int32,int32"},
        {138, 52, S, "empty-body+without-argument-check", "-"},
        {138, 53, C, "raw-pass", "-"},
        {138, 54, C, "raw-pass", "-"},
        {138, 55, C, "raw-pass", "-"},
        {138, 56, S, "empty-body+without-argument-check", "-"},
        {138, 56, C, "raw-pass", "-"},
        {138, 57, C, "raw-pass", "-"},
        {138, 58, S, "fixed-fields+without-argument-check", "int32"},
        {138, 58, C, "raw-pass", "-"},
        // system 20
        {20, 1, S, "fixed-fields", "int16,int16"},
        {20, 1, C, "raw-pass", "-"},
        {20, 2, S, "empty-body+without-argument-check", "-"},
        {20, 2, C, "raw-pass", "-"},
        {20, 3, S, "fixed-fields", "int16"},
        {20, 3, C, "raw-pass", "-"},
        {20, 4, S, "fixed-fields", "int32,int8"},
        {20, 4, C, "raw-pass", "-"},
        {20, 5, S, "counted-list-of-plain-values", "int32,int16,count*(int32)"},
        {20, 5, C, "raw-pass", "-"},
        {20, 6, S, "fixed-fields", "int8,int16"},
        {20, 6, C, "raw-pass", "-"},
        {20, 7, S, "empty-body+without-argument-check", "-"},
        {20, 7, C, "raw-pass", "-"},
        {20, 8, S, "fixed-fields", "int32,int32"},
        {20, 8, C, "raw-pass", "-"},
        {20, 9, C, "raw-pass", "-"},
        {20, 10, S, "empty-body+without-argument-check", "-"},
        {20, 10, C, "decoded", "uint8,uint32"},
        {20, 11, S, "fixed-fields", "uint8"},
        {20, 11, C, "raw-pass", "-"},
        {20, 12, C, "decoded", "uint8,int16,int32,int16,int32"},
        {20, 13, C, "decoded", "uint8,int32,int32,uint8,int32,uint8"},
        {20, 14, S, "empty-body+without-argument-check", "-"},
        {20, 14, C, "raw-pass", "-"},
        {20, 15, S, "empty-body+without-argument-check", "-"},
        {20, 15, C, "decoded", "uint8,uint8"},
        {20, 16, S, "empty-body+without-argument-check", "-"},
        {20, 16, C, "decoded", "uint8,uint8,uint8,uint8"},
        {20, 17, S, "empty-body+without-argument-check", "-"},
        {20, 17, C, "raw-pass", "-"},
        {20, 18, S, "empty-body+without-argument-check", "-"},
        {20, 18, C, "raw-pass", "-"},
        {20, 19, S, "empty-body+without-argument-check", "-"},
        {20, 20, S, "empty-body+without-argument-check", "-"},
        {20, 20, C, "decoded", "int8"},
        {20, 21, S, "empty-body+without-argument-check", "-"},
        {20, 21, C, "raw-pass", "-"},
        {20, 22, S, "empty-body+without-argument-check", "-"},
        {20, 22, C, "raw-pass", "-"},
        {20, 23, C, "raw-pass", "-"},
        {20, 24, C, "raw-pass", "-"},
        {20, 25, C, "decoded", "uint8,int32"},
        {20, 26, C, "raw-pass", "-"},
        {20, 27, C, "decoded", "uint32,uint32,uint8,uint8,uint16,uint8"},
        {20, 28, C, "raw-pass", "-"},
        {20, 29, C, "raw-pass", "-"},
        {20, 30, S, "fixed-fields", "uint8"},
        {20, 30, C, "raw-pass", "-"},
        {20, 31, S, "fixed-fields", "uint8"},
        {20, 31, C, "raw-pass", "-"},
        {20, 32, S, "fixed-fields", "uint8"},
        {20, 32, C, "raw-pass", "-"},
        {20, 33, S, "fixed-fields", "uint8"},
        {20, 33, C, "raw-pass", "-"},
        {20, 34, S, "fixed-fields", "uint8"},
        {20, 34, C, "raw-pass", "-"},
        {20, 35, S, "fixed-fields", "uint8"},
        {20, 35, C, "raw-pass", "-"},
        {20, 36, S, "fixed-fields", "uint8"},
        {20, 36, C, "raw-pass", "-"},
        {20, 37, S, "fixed-fields", "uint8"},
        {20, 37, C, "raw-pass", "-"},
        {20, 38, C, "raw-pass", "-"},
        {20, 39, C, "raw-pass", "-"},
        {20, 40, C, "raw-pass", "-"},
        {20, 41, C, "raw-pass", "-"},
        {20, 42, C, "raw-pass", "-"},
        {20, 43, C, "raw-pass", "-"},
        {20, 44, S, "fixed-fields", "uint8,uint8"},
        {20, 44, C, "raw-pass", "-"},
        {20, 45, S, "empty-body+without-argument-check", "-"},
        {20, 45, C, "raw-pass", "-"},
        {20, 46, S, "empty-body+without-argument-check", "-"},
        {20, 46, C, "raw-pass", "-"},
        {20, 47, C, "raw-pass", "-"},
        {20, 48, S, "empty-body+without-argument-check", "-"},
        {20, 48, C, "raw-pass", "-"},
        {20, 49, S, "fixed-fields+log-line", "int32"},
        {20, 49, C, "raw-pass", "-"},
        {20, 50, S, "empty-body+without-argument-check", "-"},
        {20, 51, S, "empty-body+without-argument-check", "-"},
        {20, 52, S, "empty-body+without-argument-check", "-"},
        {20, 52, C, "raw-pass", "-"},
        {20, 53, C, "raw-pass", "-"},
        {20, 54, C, "raw-pass", "-"},
        {20, 55, C, "raw-pass", "-"},
        {20, 56, C, "raw-pass", "-"},
        {20, 60, S, "empty-body+without-argument-check", "-"},
        {20, 60, C, "raw-pass", "-"},
        {20, 61, S, "empty-body+without-argument-check", "-"},
        {20, 61, C, "raw-pass", "-"},
        {20, 62, S, "fixed-fields", "uint8"},
        {20, 62, C, "raw-pass", "-"},
        {20, 63, S, "fixed-fields", "uint8"},
        {20, 63, C, "raw-pass", "-"},
        {20, 64, S, "empty-body+without-argument-check", "-"},
        {20, 64, C, "raw-pass", "-"},
        {20, 65, S, "fixed-fields", "uint8"},
        {20, 65, C, "raw-pass", "-"},
        {20, 66, C, "raw-pass", "-"},
        {20, 67, S, "fixed-fields", "uint8"},
        {20, 67, C, "raw-pass", "-"},
        {20, 68, S, "fixed-fields", "uint8,uint8,uint8"},
        {20, 69, C, "raw-pass", "-"},
        {20, 70, C, "raw-pass", "-"},
        {20, 71, S, "empty-body+without-argument-check", "-"},
        {20, 71, C, "raw-pass", "-"},
        {20, 72, C, "raw-pass", "-"},
        {20, 73, C, "raw-pass", "-"},
        {20, 74, S, "empty-body+without-argument-check", "-"},
        {20, 74, C, "raw-pass", "-"},
        {20, 75, S, "empty-body+without-argument-check", "-"},
        {20, 75, C, "raw-pass", "-"},
        {20, 76, S, "empty-body+without-argument-check", "-"},
        {20, 76, C, "raw-pass", "-"},
        {20, 77, S, "fixed-fields", "int32"},
        {20, 77, C, "raw-pass", "-"},
        {20, 78, S, "fixed-fields", "int32,uint8"},
        {20, 78, C, "raw-pass", "-"},
        {20, 79, C, "raw-pass", "-"},
        {20, 80, S, "empty-body+without-argument-check", "-"},
        {20, 80, C, "raw-pass", "-"},
        {20, 81, S, "empty-body+without-argument-check", "-"},
        {20, 81, C, "raw-pass", "-"},
        {20, 82, C, "raw-pass", "-"},
        {20, 83, C, "raw-pass", "-"},
        {20, 84, S, "empty-body+without-argument-check", "-"},
        {20, 84, C, "raw-pass", "-"},
        {20, 85, S, "fixed-fields+without-argument-check", "uint8"},
        {20, 86, S, "fixed-fields+without-argument-check", "uint8"},
        {20, 87, S, "fixed-fields+without-argument-check", "uint8"},
        {20, 88, C, "raw-pass", "-"},
        {20, 89, C, "raw-pass", "-"},
        {20, 90, C, "raw-pass", "-"},
        {20, 100, S, "empty-body+without-argument-check", "-"},
        {20, 101, S, "empty-body+without-argument-check", "-"},
        {20, 101, C, "raw-pass", "-"},
        {20, 102, C, "raw-pass", "-"},
        {20, 103, S, "empty-body+without-argument-check", "-"},
        {20, 103, C, "raw-pass", "-"},
        {20, 104, S, "empty-body+without-argument-check", "-"},
        {20, 104, C, "raw-pass", "-"},
        // system 39
        {39, 1, S, "empty-body+without-argument-check", "-"},
        {39, 1, C, "raw-pass+log-line", "-"},
        {39, 2, S, "fixed-fields", "int32,int32"},
        {39, 2, C, "decoded", "int32,int32,int32,int32,int32"},
        {39, 3, S, "empty-body+without-argument-check", "-"},
        {39, 3, C, "decoded", "int32,int32,int8"},
        {39, 4, S, "empty-body+without-argument-check", "-"},
        {39, 4, C, "decoded", "int32,int32,int32,int32"},
        {39, 5, S, "empty-body+without-argument-check", "-"},
        {39, 5, C, "raw-pass", "-"},
        {39, 6, S, "empty-body+without-argument-check", "-"},
        {39, 6, C, "raw-pass", "-"},
        {39, 7, S, "empty-body+without-argument-check", "-"},
        {39, 8, S, "fixed-fields", "int32"},
        {39, 8, C, "raw-pass", "-"},
        {39, 9, S, "empty-body+without-argument-check", "-"},
        {39, 9, C, "decoded", "int32"},
        {39, 10, S, "empty-body+without-argument-check", "-"},
        {39, 10, C, "decoded", "int32,int32,int32"},
        {39, 11, C, "fixed-fields-and-a-counted-list",
         "int32,string,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,count*{skillId:int32,skillLevel:"
         "int32}"},
        {39, 16, C, "raw-pass", "-"},
        {39, 17, C, "raw-pass", "-"},
        {39, 21, S, "empty-body+without-argument-check", "-"},
        {39, 22, S, "empty-body+without-argument-check", "-"},
        {39, 23, C, "no-values", "-"},
        {39, 24, S, "empty-body+without-argument-check", "-"},
        // system 48
        {48, 5, S, "empty-body+without-argument-check", "-"},
        {48, 5, C, "decoded", "int16,int16,uint8,int16,int16,int32,string"},
        {48, 6, S, "fixed-fields", "int32"},
        {48, 6, C, "decoded", "int16,uint32"},
        {48, 7, S, "empty-body+without-argument-check", "-"},
        {48, 9, C, "decoded", "int8,int32"},
        {48, 12, S, "empty-body+without-argument-check", "-"},
        {48, 12, C, "raw-pass", "-"},
        {48, 15, S, "empty-body+without-argument-check", "-"},
        {48, 17, S, "empty-body+without-argument-check", "-"},
        {48, 17, C, "raw-pass", "-"},
        {48, 18, S, "empty-body+without-argument-check", "-"},
        // system 35
        {35, 1, S, "empty-body+without-argument-check", "-"},
        {35, 1, C, "decoded", "uint16,int32,uint16,uint8"},
        {35, 2, S, "empty-body+without-argument-check", "-"},
        {35, 2, C, "decoded", "uint16"},
        {35, 3, S, "fixed-fields", "int32"},
        {35, 3, C, "decoded", "uint32"},
        {35, 4, S, "empty-body+without-argument-check+log-line", "-"},
        {35, 4, C, "decoded", "uint8,int32"},
        {35, 5, C, "decoded", "uint16"},
        {35, 6, C, "read-and-dropped", "uint16"},
        // system 172
        {172, 65, S, "fixed-fields", "int32,int32"},
        {172, 65, C, "raw-pass", "-"},
        {172, 68, S, "fixed-fields", "int32"},
        {172, 69, S, "fixed-fields", "int32"},
        {172, 69, C, "raw-pass", "-"},
        {172, 70, C, "raw-pass", "-"},
        {172, 71, S, "fixed-fields", "uint32,int32"},
        {172, 71, C, "raw-pass", "-"},
        {172, 72, S, "empty-body+without-argument-check", "-"},
        {172, 72, C, "raw-pass", "-"},
        {172, 73, C, "raw-pass", "-"},
        {172, 74, S, "fixed-fields", "uint32,int32"},
        {172, 75, C, "raw-pass", "-"},
        {172, 76, S, "empty-body+without-argument-check", "-"},
        {172, 76, C, "raw-pass", "-"},
        {172, 77, S, "fixed-fields", "uint32,int8,int32"},
        {172, 78, S, "fixed-fields", "uint32,int8"},
        {172, 78, C, "raw-pass", "-"},
        {172, 79, C, "raw-pass", "-"},
        {172, 80, S, "fixed-fields", "int32,int32,uint32"},
        {172, 80, C, "raw-pass", "-"},
        {172, 81, S, "empty-body+without-argument-check", "-"},
        {172, 82, S, "fixed-fields", "int32,int8,uint32"},
        {172, 82, C, "raw-pass", "-"},
        {172, 83, C, "raw-pass", "-"},
        {172, 84, C, "raw-pass", "-"},
        {172, 85, C, "raw-pass", "-"},
        {172, 86, S, "empty-body+without-argument-check", "-"},
        {172, 87, S, "empty-body+without-argument-check", "-"},
        {172, 88, C, "raw-pass", "-"},
        {172, 100, S, "fixed-fields+without-argument-check", "int32,int8"},
        {172, 125, S, "fixed-fields", "int8"},
        {172, 125, C, "decoded", "int8,int8,int8,int8,int8"},
        {172, 126, S, "fixed-fields", "int8,int8"},
        {172, 126, C, "decoded", "int8,int8,int8,int8,int8"},
        {172, 127, S, "fixed-fields", "int8"},
        {172, 127, C, "decoded", "int8,int16"},
        {172, 128, C, "decoded", "int16,int16,int32,int32"},
        {172, 129, S, "empty-body+without-argument-check", "-"},
        {172, 130, S, "empty-body+without-argument-check", "-"},
        {172, 131, C, "decoded", "int16"},
        {172, 132, C, "raw-pass+log-line", "-"},
        {172, 133, C, "decoded", "int8,int32"},
        {172, 134, C, "decoded", "int16,int32"},
        {172, 135, C, "decoded", "uint32,int8,uint32,uint32,uint32"},
        {172, 136, S, "empty-body+without-argument-check", "-"},
        {172, 136, C, "raw-pass", "-"},
        {172, 137, C, "decoded", "int32,int32"},
        {172, 138, S, "empty-body+without-argument-check", "-"},
        {172, 139, C, "decoded", "int16"},
        {172, 140, S, "empty-body+without-argument-check", "-"},
        {172, 142, S, "fixed-fields+without-argument-check", "uint32"},
        {172, 142, C, "raw-pass", "-"},
        {172, 143, S, "empty-body+without-argument-check", "-"},
        {172, 144, C, "raw-pass", "-"},
        {172, 145, S, "empty-body+without-argument-check", "-"},
        {172, 202, C, "decoded", "int8,int32"},
        // system 174
        {174, 53, S, "empty-body+without-argument-check", "-"},
        {174, 54, C, "raw-pass", "-"},
        {174, 55, S, "fixed-fields+without-argument-check", "int16"},
        {174, 56, S, "empty-body+without-argument-check", "-"},
        {174, 57, C, "raw-pass", "-"},
        {174, 58, S, "empty-body+without-argument-check", "-"},
        {174, 59, C, "decoded", "int32"},
        {174, 60, S, "fixed-fields+without-argument-check", "int32"},
        {174, 61, S, "arguments-ignored+without-argument-check", "-"},
        {174, 62, C, "raw-pass", "-"},
        {174, 63, S, "arguments-ignored+without-argument-check", "-"},
        {174, 64, C, "raw-pass", "-"},
        {174, 65, S, "arguments-ignored+without-argument-check", "-"},
        {174, 66, S, "empty-body+without-argument-check", "-"},
        {174, 67, C, "raw-pass", "-"},
        {174, 68, S, "fixed-fields+without-argument-check", "int32"},
        {174, 69, S, "empty-body+without-argument-check", "-"},
        {174, 70, C, "raw-pass", "-"},
        {174, 71, S, "empty-body+without-argument-check", "-"},
        {174, 72, C, "raw-pass", "-"},
        {174, 73, S, "fixed-fields+without-argument-check", "int32"},
        {174, 74, S, "empty-body+without-argument-check", "-"},
        {174, 74, C, "raw-pass", "-"},
        {174, 75, S, "fixed-fields+without-argument-check", "uint8"},
        {174, 76, S, "fixed-fields+without-argument-check", "uint8"},
        {174, 77, S, "empty-body+without-argument-check", "-"},
        {174, 77, C, "raw-pass", "-"},
        {174, 212, S, "fixed-fields+optional-last-field+without-argument-check", "int32,[int32]"},
        {174, 213, S, "fixed-fields+optional-last-field+without-argument-check", "int32,[int32]"},
        {174, 214, S, "empty-body+without-argument-check", "-"},
        {174, 214, C, "raw-pass", "-"},
        {174, 216, S, "empty-body+without-argument-check", "-"},
        {174, 216, C, "raw-pass", "-"},
        {174, 217, S, "fixed-fields", "uint8"},
        {174, 217, C, "raw-pass", "-"},
        {174, 218, S, "fixed-fields", "uint8"},
        {174, 218, C, "raw-pass", "-"},
        {174, 219, S, "empty-body+without-argument-check", "-"},
        {174, 219, C, "raw-pass", "-"},
        {174, 220, S, "fixed-fields+without-argument-check", "int8"},
        {174, 220, C, "raw-pass", "-"},
        {174, 221, S, "fixed-fields+without-argument-check", "int8,int8"},
        {174, 221, C, "raw-pass", "-"},
        {174, 222, S, "fixed-fields+without-argument-check", "int8,int8"},
        {174, 222, C, "raw-pass", "-"},
        {174, 223, S, "fixed-fields+without-argument-check", "int8"},
        {174, 223, C, "raw-pass", "-"},
        // system 183
        {183, 101, C, "raw-pass", "-"},
        {183, 102, S, "fixed-fields+without-argument-check", "uint8"},
        {183, 102, C, "raw-pass", "-"},
        {183, 104, S, "fixed-fields", "int8"},
        {183, 104, C, "decoded", "uint8"},
        {183, 105, S, "empty-body+without-argument-check", "-"},
        {183, 105, C, "raw-pass", "-"},
        {183, 106, S, "fixed-fields", "uint8"},
        {183, 106, C, "raw-pass", "-"},
        {183, 107, S, "empty-body+without-argument-check", "-"},
        {183, 107, C, "decoded", "uint8"},
        {183, 108, S, "fixed-fields", "uint8"},
        {183, 108, C, "raw-pass", "-"},
        {183, 109, C, "decoded", "uint8,string,uint16,uint16"},
        {183, 110, C, "decoded", "uint16"},
        {183, 119, C, "raw-pass", "-"},
        {183, 120, S, "empty-body+without-argument-check", "-"},
        {183, 120, C, "raw-pass", "-"},
        {183, 121, S, "fixed-fields+without-argument-check", "int8,int8"},
        {183, 121, C, "raw-pass", "-"},
        {183, 122, S, "empty-body+without-argument-check", "-"},
        {183, 122, C, "raw-pass", "-"},
        {183, 123, C, "raw-pass", "-"},
        {183, 124, S, "empty-body+without-argument-check", "-"},
        {183, 124, C, "raw-pass", "-"},
        {183, 125, S, "fixed-fields+without-argument-check", "int8"},
        {183, 125, C, "raw-pass", "-"},
        {183, 126, S, "empty-body+without-argument-check", "-"},
        {183, 126, C, "raw-pass", "-"},
        {183, 127, S, "empty-body+without-argument-check", "-"},
        {183, 127, C, "raw-pass", "-"},
        {183, 128, C, "raw-pass", "-"},
        {183, 129, C, "decoded", "uint8,int32,uint8,uint8"},
        {183, 130, S, "fixed-fields", "int8"},
        {183, 130, C, "raw-pass+log-line", "-"},
        {183, 132, S, "empty-body+without-argument-check", "-"},
        {183, 132, C, "raw-pass", "-"},
        {183, 133, S, "fixed-fields", "int32"},
        {183, 133, C, "raw-pass", "-"},
        {183, 134, C, "raw-pass", "-"},
        {183, 135, S, "empty-body+without-argument-check", "-"},
        {183, 135, C, "raw-pass", "-"},
        {183, 136, C, "raw-pass", "-"},
        {183, 137, S, "fixed-fields", "uint8"},
        {183, 137, C, "raw-pass", "-"},
        {183, 138, S, "fixed-fields", "int32"},
        {183, 138, C, "raw-pass", "-"},
        {183, 139, C, "raw-pass", "-"},
        {183, 140, C, "raw-pass", "-"},
        {183, 149, S, "empty-body+without-argument-check", "-"},
        {183, 149, C, "raw-pass", "-"},
        {183, 150, S, "empty-body+without-argument-check", "-"},
        {183, 150, C, "raw-pass", "-"},
        {183, 151, C, "raw-pass", "-"},
        {183, 152, C, "raw-pass", "-"},
        {183, 153, C, "raw-pass", "-"},
        {183, 154, S, "empty-body+without-argument-check", "-"},
        {183, 154, C, "raw-pass", "-"},
        {183, 155, S, "empty-body+without-argument-check", "-"},
        {183, 155, C, "raw-pass", "-"},
        {183, 156, S, "empty-body+without-argument-check", "-"},
        {183, 156, C, "raw-pass", "-"},
        {183, 157, S, "empty-body+without-argument-check", "-"},
        {183, 157, C, "raw-pass", "-"},
        {183, 158, S, "fixed-fields+without-argument-check", "uint8"},
        {183, 158, C, "raw-pass", "-"},
        {183, 159, C, "raw-pass", "-"},
        {183, 160, S, "empty-body+without-argument-check", "-"},
        {183, 161, C, "raw-pass", "-"},
        {183, 162, S, "fixed-fields+without-argument-check", "uint8"},
        {183, 162, C, "raw-pass", "-"},
        {183, 163, C, "raw-pass", "-"},
        {183, 164, C, "raw-pass", "-"},
        {183, 165, C, "raw-pass", "-"},
        {183, 166, C, "raw-pass", "-"},
        {183, 167, C, "raw-pass", "-"},
    };
    // The vector is a function-local static: it is built on the first call and lives until the
    // program ends, so callers may keep the reference. It is const because several tests walk the
    // same rows and none may disturb them for the next.
    return rows;
}

// The system numbers that occur in tables(), kept by hand. The comparison with the catalogue's
// dump gets both, so a system added to the tables has to be added here too, and its three numbers
// to the counts test below.
const std::set<int>& systems() {
    static const std::set<int> ids = {10, 16, 20, 25, 28, 35, 39, 41, 43, 48, 138, 144, 148, 154, 172, 174, 183};
    return ids;
}

// The passed positions of a values-in-another-order form, from 0.
std::vector<int> orderOf(const DumpRow& r) {
    // The result stays empty for a form without a passing order, and decodeSample takes empty to
    // mean that the values go to the handler in wire order.
    std::vector<int> out;
    const std::string form = r.form;
    const std::size_t at = form.find("values-in-another-order=");
    // The search covers the whole form and not just its start, so the order is found even if
    // another trait stands in front of it.
    if (at == std::string::npos) return out;
    // Skips the marker with its equals sign, so that pos stands on the first digit of the list.
    std::size_t pos = at + std::string_view("values-in-another-order=").size();
    // A plus sign would open the next trait of the form, so the list of positions ends there or at
    // the end of the text.
    while (pos < form.size() && form[pos] != '+') {
        std::size_t end = pos;
        while (end < form.size() && form[end] != ':' && form[end] != '+') ++end;
        // The table counts positions from 1 and the vector from 0. The list 1:2:3:4:5:7:8:6 of
        // (25, 5) therefore becomes 0, 1, 2, 3, 4, 6, 7, 5. An empty or non-numeric entry makes
        // std::stoi throw, so a mistyped order fails the test that reads it.
        out.push_back(std::stoi(form.substr(pos, end - pos)) - 1);
        // Steps over a colon to the next number but stays on a plus sign or at the end, where the
        // outer loop condition then stops. Stepping over the plus as well would make the loop read
        // the next trait as a number.
        pos = end < form.size() && form[end] == ':' ? end + 1 : end;
    }
    return out;
}

// Makes up one message for a row to the client: the body bytes and what the handler should get
// from them. The body is written by the tests' own writer and the expected values are gathered
// beside it, field by field, so that the two agree without asking the decoder under test. Raw
// passes and rows without values are settled first, because their wire column is "-" and names no
// type.
DecodeSample decodeSample(const DumpRow& r) {
    DecodeSample s;
    // Testing the start of the form also catches raw-pass+log-line and raw-pass+defined-twice,
    // whose handlers get the packet in the same way.
    if (startsWith(r.form, "raw-pass")) {
        // The bytes are arbitrary, since no decoder takes them apart; there just has to be
        // something in the body for the handler to find unread.
        s.body = Body().u8(1).str("payload");
        // Tells the walk to expect the packet itself at the handler. No values are listed, and
        // fieldBytes is left as it was, because the row declares no fields to be read.
        s.packet = true;
        return s;
    }
    if (startsWith(r.form, "no-values")) {
        // One byte is sent although the form declares none. A decoder that wrongly turned it into
        // an argument would then differ from the empty list of expected values.
        s.body = Body().u8(1);
        return s;
    }
    Body b;
    // The table's type names drive both sides of the sample, the value and its bytes. This relies
    // on a keyed element such as {skillId:int32,skillLevel:int32} coming back as one field in
    // spite of the comma inside its braces.
    const auto ts = splitFields(r.wire);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        // The field's position goes into the sample, so the value can depend on where the field
        // stands as well as on its type.
        const int k = static_cast<int>(i);
        // A list is recognised one field early, while i is still on its count, because the count
        // must be written as 2 to match the two elements that follow. Of the rows to the client
        // just (39, 11) comes this way: its count is the twelfth field and its list the
        // thirteenth.
        if (i + 1 < ts.size() && startsWith(ts[i + 1], "count*")) {
            // The count is handed to the handler as an argument of its own, ahead of the list, so
            // it belongs in the expected values as well as in the body.
            s.values.push_back(2);
            append(b, ts[i], 2);
            // Cuts off the six characters of "count*" and leaves the element layout. The helper
            // gives the two elements in both shapes needed here: as values for the handler and as
            // bytes for the body.
            auto [items, bytes] = twoElements(ts[i + 1].substr(6), k);
            // The two elements become one argument, a list, and not two separate ones.
            s.values.emplace_back(std::move(items));
            b.raw(bytes);
            // The list field has been dealt with together with its count. Without this step the
            // loop would take "count*{...}" for a type name on its next turn.
            ++i;
        } else {
            s.values.push_back(sample(ts[i], k));
            // Writes the very value just stored, so the expectation and the bytes cannot drift
            // apart. append writes nothing for a type name it does not know, so a new type in the
            // tables needs a line there, or its value would be expected with no bytes behind it.
            append(b, ts[i], s.values.back());
        }
    }
    s.body = b.bytes();
    // Taken before the values are touched below, because it counts what the decoder reads and not
    // what it hands on. For (35, 6) it is 2 although the handler gets no value.
    s.fieldBytes = s.body.size();
    // Such a decoder still has to read its fields, so the body keeps them, and just the expected
    // arguments go.
    if (hasForm(r, "read-and-dropped")) s.values.clear();
    // Everything above is in wire order. This step turns the values into the order the handler
    // sees and leaves the body alone, since the bytes on the wire do not move.
    if (const auto order = orderOf(r); !order.empty()) {
        std::vector<Value> passed;
        // Copies from the wire-order list into a second one, because sorting in place would
        // overwrite values still to be fetched. For (25, 5) the uint8 read sixth comes out eighth
        // and the two strings move up to sixth and seventh. The checked at() throws if the table
        // names a position beyond the row's fields.
        for (int at : order) passed.push_back(s.values.at(static_cast<std::size_t>(at)));
        s.values = std::move(passed);
    }
    return s;
}

// Fixture of the tests that decode without a socket. The catalogue, the dispatcher and the socket
// proxy are process-wide, so each test starts from a reset and a fresh load. GoogleTest does not
// allow TEST and TEST_F to share a suite name, which is why the tests without this fixture go
// under SocialRowsCounts, SocialRowsSession and SocialRowsNotation.
class SocialRows : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the load: the reset unloads all protocols, so in the other order the test
        // would run with an empty catalogue.
        cattest::resetCatalogue();
        loadAllProtocols();
    }
    // GoogleTest runs this after a fatal assertion in the test body too, so handlers and protocols
    // of a failed test do not leak into the next. It also drops handlers that point at locals of
    // the finished test.
    void TearDown() override { cattest::resetCatalogue(); }
};

// The comparison is meant to work both ways: a row missing from the catalogue and a row missing
// from the tables are both differences. A changed layout or form therefore has to be changed in
// tables() as well, which makes a change of the protocol a deliberate one.
TEST_F(SocialRows, TheCatalogueHoldsExactlyTheRowsOfTheTables) {
    cattest::expectTheDumpHoldsExactly(tables(), systems());
}

// Checks the tables against totals written down separately, so a row lost or doubled while editing
// the long list shows up even if the catalogue changed in the same way. The test body loads no
// protocols, as the rows are its input.
TEST(SocialRowsCounts, EachSystemHasItsNumberOfEncodersDecodersAndRawPasses) {
    // The three numbers are the rows to the server, the rows to the client, and how many of the
    // latter are raw passes, so raw passes are counted twice over. System 28 has 6 rows to the
    // server and 9 to the client, of which 1, 5, 8 and 9 are raw: {6, 9, 4}. A row marked
    // defined-twice counts once.
    cattest::expectSystemCounts(tables(), {
                                              {43, {6, 6, 6}},
                                              {28, {6, 9, 4}},
                                              {25, {22, 19, 8}},
                                              {41, {5, 9, 1}},
                                              {10, {63, 55, 40}},
                                              {16, {19, 18, 18}},
                                              {148, {15, 11, 11}},
                                              {144, {8, 9, 9}},
                                              {154, {27, 18, 15}},
                                              {138, {28, 30, 25}},
                                              {20, {59, 84, 76}},
                                              {39, {13, 13, 6}},
                                              {48, {7, 5, 2}},
                                              {35, {4, 6, 0}},
                                              {172, {26, 31, 20}},
                                              {174, {28, 19, 18}},
                                              {183, {28, 48, 43}},
                                          });
}

// Runs over a real loopback connection, so what is compared is what the peer received and not a
// buffer inside the encoder. The sample arguments and their expected bytes come from the shared
// helper passed last.
TEST(SocialRowsSession, EveryEncoderWritesItsSampleArgumentsByteForByte) {
    cattest::LoopbackSession session;
    // Must follow the session: its constructor resets the catalogue, which would unload protocols
    // loaded earlier. The same order holds in each test here that opens a session.
    loadAllProtocols();
    cattest::expectEveryEncoderWritesItsSample(session, tables(), cattest::tableEncodeSample);
}

// Uses decodeSample as the source of bodies and expectations, so rows with a changed order, a
// dropped value or a list are covered by the same walk as plain ones.
TEST_F(SocialRows, EveryDecoderHandsItsHandlerTheSampleValues) {
    cattest::expectEveryDecoderHandsItsSample(tables(), decodeSample);
}

// Guards against a decoder that reads past the end or hands on half a message. A failure has to
// stay within its own message, since the ones behind it in the stream are still good.
TEST_F(SocialRows, ABodyOneByteShortFailsThatMessageAloneWithTheBanner) {
    cattest::expectAShortBodyFailsItsMessageAlone(tables(), decodeSample);
}

// The fixture registers no handler of its own, so every message here finds nobody listening. That
// must count as normal, because a client may not have opened the part that listens. The byte count
// for one such message is checked further down with (10, 12).
TEST_F(SocialRows, WithoutAHandlerAMessageIsReadAndReachesNobody) {
    cattest::expectWithoutAHandlerAMessageIsReadForNobody(tables(), decodeSample);
}

// ---- named cases ----------------------------------------------------------

Value keyedSeries(int series) {
    // An element as (144, 9) takes it. Its layout names just series, so the second key is there to
    // show that keys outside the layout do not reach the wire.
    return Value::map({{"series", series}, {"count", 1}});
}

// Covers what the generated samples cannot show: counts smaller than the list, optional and
// ignored arguments, set values and numbers at the edge of their type. A case gives its name, the
// system, the sub id, the arguments and the body expected at the peer.
TEST(SocialRowsSession, NamedRequestsWriteTheirBodiesByteForByte) {
    // Longer than the count of 3 it is sent with, and all its numbers differ, so the bytes show
    // that the first three were taken and in which order.
    const Value fiveEntries = Value::list({1, 2, 3, 4, 5});
    // Some rules these cases pin down. The count argument decides how many elements go out, so 2
    // of three entries writes two. An int64 may come as decimal text: 9007199254740993 is 2^53 +
    // 1, which a double cannot hold exactly. A set field ignores its argument, so 7 and 2 both go
    // out as 1, and a missing argument after it is written as 0. For an optional last field, false
    // and null both mean absent, giving four bytes where a number gives eight.
    const std::vector<cattest::RequestCase> cases = {
        {"(43, 2) taking a title off: id 0 and the flag of the title taken off", 43, 2, {0, 1}, Body().u16(0).i8(1)},
        {"(28, 8) count 1 writes one record after the count byte",
         28,
         8,
         {1, Value::list({idRecord(17, 1), idRecord(18, 0)})},
         Body().u8(1).i32(17).i8(1)},
        {"(28, 8) count 0 writes the count byte alone", 28, 8, {0, Value::list({idRecord(17, 1)})}, Body().u8(0)},
        {"(25, 15) count 5 still writes one series and number",
         25,
         15,
         {1001, 5, Value::map({{"serise", "9007199254740993"}, {"number", 1}, {"other", 9}})},
         Body().i32(1001).u16(5).i64(9007199254740993).i16(1)},
        {"(25, 24) enemy id and publisher id", 25, 24, {100, 2000}, Body().i8(100).i32(2000)},
        {"(41, 4) no guid: the mode byte alone", 41, 4, {0, Value::list({})}, Body().i8(0)},
        {"(41, 4) three guids follow the mode with no count",
         41,
         4,
         {0, Value::list({1, "9223372036854775807", std::int64_t{-2}})},
         Body().i8(0).i64(1).i64(9223372036854775807).i64(-2)},
        {"(41, 3) claim all: mode 0 and guid 0", 41, 3, {0, 0}, Body().u8(0).i64(0)},
        {"(10, 20) count 0: the int32 zero alone", 10, 20, {0, Value::list({})}, Body().i32(0)},
        {"(10, 20) count 2 of three entries writes two",
         10,
         20,
         {2, Value::list({Value::list({1, 11, "甲"}), Value::list({2, 22, "乙"}), Value::list({3, 33, "丙"})})},
         Body().i32(2).i8(1).i32(11).str("甲").i8(2).i32(22).str("乙")},
        {"(10, 22) a uint8 count of 255 entries", 10, 22, {1, Value::list({-1})}, Body().u8(1).i32(-1)},
        {"(10, 4) icon int16 0, option, currency and camp as int8",
         10,
         4,
         {0, 2, 3, "宗", "告", 1},
         Body().i16(0).i8(2).i8(3).str("宗").str("告").i8(1)},
        {"(16, 1) one entry: int16 1 and two int32",
         16,
         1,
         {1, Value::list({Value::list({7001, 0})})},
         Body().i16(1).i32(7001).i32(0)},
        {"(16, 3) one entry: uint8 1 and two int32",
         16,
         3,
         {1, Value::list({Value::list({7001, 3})})},
         Body().u8(1).i32(7001).i32(3)},
        {"(16, 10) replies: uint8 count, player, platform, reply",
         16,
         10,
         {1, Value::list({Value::list({7, 8, 1})})},
         Body().u8(1).i32(7).i32(8).u8(1)},
        {"(16, 20) the header alone", 16, 20, {}, Body()},
        {"(148, 2) partner 0 cancels the choice", 148, 2, {0}, Body().i32(0)},
        {"(148, 16) a repeated banquet's answer has the layout of 6", 148, 16, {2, 1}, Body().u8(2).u8(1)},
        {"(144, 2) the header alone", 144, 2, {}, Body()},
        {"(144, 9) three cards: int32 3 and the serials in order",
         144,
         9,
         {3, Value::list({keyedSeries(30), keyedSeries(10), keyedSeries(20)})},
         Body().i32(3).i32(30).i32(10).i32(20)},
        {"(154, 51) reward 3 as int32", 154, 51, {3}, Body().i32(3)},
        {"(154, 61) a team id at 2^31 goes out unchanged",
         154,
         61,
         {5, std::int64_t{2147483648}},
         Body().i32(5).u32(2147483648u)},
        {"(138, 4) boss index 7 is written as 1", 138, 4, {7, 3}, Body().u8(1).u8(3)},
        {"(138, 2) boss index 2 is written as 1", 138, 2, {2}, Body().u8(1)},
        {"(138, 5) no boss index at all is 1", 138, 5, {}, Body().u8(1).u8(0)},
        {"(20, 5) n = 0: the int32 and an int16 0", 20, 5, {9, 0, Value::list({})}, Body().i32(9).i16(0)},
        {"(20, 5) n = 3 of five elements writes three",
         20,
         5,
         {9, 3, fiveEntries},
         Body().i32(9).i16(3).i32(1).i32(2).i32(3)},
        {"(20, 62) its check never stops the send", 20, 62, {true}, Body().u8(1)},
        {"(39, 2) the opponent at rank 5 carries 4", 39, 2, {123, 4}, Body().i32(123).i32(4)},
        {"(172, 74) uint32 then int32", 172, 74, {4294967295u, -1}, Body().u32(4294967295u).i32(-1)},
        {"(172, 100) dungeon id and difficulty", 172, 100, {3001, 2}, Body().i32(3001).i8(2)},
        {"(174, 213) one argument: four bytes", 174, 213, {7}, Body().i32(7)},
        {"(174, 213) two arguments: eight bytes", 174, 213, {7, 9001}, Body().i32(7).i32(9001)},
        {"(174, 213) a second argument of false is absent", 174, 213, {7, false}, Body().i32(7)},
        {"(174, 212) a nil second argument is absent", 174, 212, {7, nullptr}, Body().i32(7)},
        {"(174, 61) an argument and no payload", 174, 61, {42}, Body()},
        {"(174, 221) board 2, play 3", 174, 221, {2, 3}, Body().i8(2).i8(3)},
        {"(183, 104) -1 is 0xFF", 183, 104, {-1}, Body().u8(0xFF)},
        {"(183, 158) twenty entries", 183, 158, {20}, Body().u8(20)},
    };
    // The session is a local, so its destructor resets the catalogue when the test ends; the plain
    // TEST needs no fixture for that.
    cattest::LoopbackSession session;
    loadAllProtocols();
    // Frames arrive in the order they were sent, and that is what lets received bodies be matched
    // with the cases.
    cattest::expectRequestsWriteTheirBodies(session, cases);
}

// Builds a list of n equal elements. The refusal cases care about the length and not the content,
// so one value is repeated.
Value entries(std::size_t n, const Value& each) {
    Value::List items(n, each);
    // Moves the list into the value, which spares a second copy of up to 32768 elements.
    return Value(std::move(items));
}

// A count its field cannot carry would go out cut, and the server would read
// a list other than the one given: the request is refused whole.
TEST(SocialRowsSession, ACountItsFieldCannotCarrySendsNothing) {
    // Two numbers, the shape of one (int32, int32) element of (16, 1) and (16, 3). With
    // well-formed elements the count is the one thing left to object to.
    const Value pair = Value::list({1, 2});
    // Two reasons for refusal appear, and the last column is the text expected for each. Either
    // the count lies outside its field: 256 would be cut to 0 in a uint8, 300 to 44, and 32768
    // would turn into -32768 in an int16. Or it fits but promises more than the list has: a count
    // of 2 with one element reports element 2, counted from 1, as missing.
    const std::vector<cattest::RefusedCase> cases = {
        {"(10, 22) 256 entries in a uint8 count", 10, 22, {256, entries(256, 5)}, "a count of 256"},
        {"(16, 3) 256 entries in a uint8 count", 16, 3, {256, entries(256, pair)}, "a count of 256"},
        {"(16, 10) 300 entries in a uint8 count",
         16,
         10,
         {300, entries(300, Value::list({1, 2, 1}))},
         "a count of 300"},
        {"(16, 1) 32768 entries in an int16 count", 16, 1, {32768, entries(32768, pair)}, "a count of 32768"},
        {"(20, 5) a negative count", 20, 5, {1, -1, Value::list({})}, "a count of -1"},
        {"(28, 8) a count above its records", 28, 8, {2, Value::list({idRecord(1, 1)})}, "element 2 is missing"},
        {"(144, 9) a count above the selection", 144, 9, {2, Value::list({keyedSeries(1)})}, "element 2 is missing"},
    };
    cattest::LoopbackSession session;
    loadAllProtocols();
    // The returned number is taken as the count of frames the peer has had so far. It is needed
    // because frames() waits for a total since the session began and not for new frames.
    const std::size_t sent = cattest::expectEachRequestIsRefused(session, cases, 16, 20);
    // The full uint8 count still goes out.
    PacketDispatcher::send_protocol(10, 22, {255, entries(255, 5)});
    // Waits for one frame more than before, the request with 255 entries. It is the largest count
    // a uint8 holds, so together with the refused 256 it marks the exact limit.
    const auto frames = session.frames(sent + 1);
    // An ASSERT and not an EXPECT, because back() below must not be called on an empty vector. The
    // exact size also shows that nothing beyond the expected frames arrived.
    ASSERT_EQ(frames.size(), sent + 1);
    EXPECT_EQ(frames.back().subId, 22);
    // One count byte and 255 int32 values make 1021 bytes, so the list went out whole.
    ASSERT_EQ(frames.back().body.size(), 1u + 255u * 4u);
    // The count byte is the unsigned 255, which a signed byte would read as -1.
    EXPECT_EQ(frames.back().body[0], 255);
}

// A plain field is treated more mildly than a count: a value too large for it is logged and still
// sent, cut to its size. A cut count would change how the server splits the rest of the body,
// whereas a cut id leaves the layout intact. The test steps over both ends of the int8 range, -128
// to 127.
TEST(SocialRowsSession, AWantedEntryRefreshLogsAnEnemyIdItsByteCannotHold) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    // Capturing starts after the session and the load, so that lines logged by them are not in the
    // text examined here.
    native::ScopedLogCapture log;
    PacketDispatcher::send_protocol(25, 24, {127, 1});
    // 127 is the largest int8 and must pass without a complaint, or the warning would also fire
    // for valid ids.
    EXPECT_FALSE(log.contains("does not fit")) << log.text();
    PacketDispatcher::send_protocol(25, 24, {200, 1});
    // The line has to name the message, the argument counted from 1, its value and the field's
    // type, which is enough to find the calling code from a log.
    EXPECT_TRUE(log.contains("(25, 24) argument 1 = 200 does not fit its int8 field")) << log.text();
    // Empties the capture, so the next check looks just at what the third request logged.
    log.clear();
    PacketDispatcher::send_protocol(25, 24, {-129, 1});
    EXPECT_TRUE(log.contains("argument 1 = -129")) << log.text();
    // All three requests are expected at the peer, the two with a warning included. The size check
    // before the indexing keeps a lost frame from becoming an access out of range.
    const auto frames = session.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].body, Bytes(Body().i8(127).i32(1)));
    // The low byte is what remains: 200 - 256 = -56. The int32 after it still starts at the second
    // byte.
    EXPECT_EQ(frames[1].body, Bytes(Body().i8(-56).i32(1))) << "the layout is kept: the id goes out cut";
    // -129 + 256 = 127, so this frame is byte for byte the same as the first. The peer cannot tell
    // the two apart, and the log line is the sole sign that the id was changed.
    EXPECT_EQ(frames[2].body, Bytes(Body().i8(127).i32(1)));
}

// Some messages print a line as a side effect. The test asks for that line and also that the
// arguments, the bytes or the packet come through as they would without it.
TEST(SocialRowsSession, LogLinesGoThroughThePrintAndLeaveTheMessageAlone) {
    // These are the six rows marked log-line in tables(), four to the client and two to the
    // server. The columns after the direction are the arguments of a request, the body of an
    // incoming message and the text to look for. A request leaves the body empty and an incoming
    // message leaves the arguments empty.
    const std::vector<cattest::LogCase> cases = {
        {"(39, 1) to client", 39, 1, C, {}, Body().u8(1), "响应39.1"},
        {"(172, 132) to client", 172, 132, C, {}, Body().u8(1), "服务器响应172.132"},
        {"(154, 54) to client", 154, 54, C, {}, Body().u8(1), "154, 54"},
        {"(183, 130) to client", 183, 130, C, {}, Body().u8(1), "183,130"},
        {"(35, 4) to server", 35, 4, S, {}, {}, "发送请求35,4"},
        {"(20, 49) to server, with its argument", 20, 49, S, {-77}, {}, "发送请求20,49 -77"},
    };
    // One session serves both directions: requests go to the peer, and messages for the client are
    // sent by it.
    cattest::LoopbackSession session;
    loadAllProtocols();
    cattest::expectLogLinesLeaveTheMessageAlone(session, cases);
}

// One record as the decoder of (39, 11) should hand it on. The keys must be spelled as in that
// row's wire column, since they are what the handler looks the fields up by.
Value skill(int id, int level) {
    return Value::map({{"skillId", id}, {"skillLevel", level}});
}

// Writes the body of (39, 11) up to its list: an int32, a string, nine int32 values and the number
// of pairs. The pairs come as ready bytes in tail, and the count is not compared with them, so a
// caller can make the two disagree on purpose.
Bytes arenaOpponent(std::int32_t pairs, const Bytes& tail) {
    Body b;
    b.i32(9).str("对手");
    // Writes 100, 200 and so on up to 900. As the nine fields share one type, different numbers
    // are needed to reveal two of them being swapped.
    for (int i = 1; i <= 9; ++i) b.i32(i * 100);
    // The count comes directly before the records, and the tail is added without a length of its
    // own.
    b.i32(pairs).raw(tail);
    return b.bytes();
}

// The arguments that belong to arenaOpponent with the same number of pairs. Both functions use the
// same constants in the same order, so a change in one needs the same change in the other. The
// result is 1 + 1 + 9 + 1 + 1 = 13 values.
std::vector<Value> arenaValues(int pairs, Value list) {
    std::vector<Value> v = {9, "对手"};
    for (int i = 1; i <= 9; ++i) v.push_back(i * 100);
    v.push_back(pairs);
    // The list is passed even when it is empty, so the handler can rely on a thirteenth argument
    // in every case.
    v.push_back(std::move(list));
    return v;
}

// Fixes by hand what the generated samples do not: how sign, order, empty lists and surplus bytes
// behave in chosen messages. The same byte 255 is expected as -1 where the field is an int8 and as
// 255 where it is a uint8.
TEST_F(SocialRows, NamedMessagesReachTheirHandlersAsTheirFormsSay) {
    // The last column is the number of bytes read. A string takes two bytes of length and then its
    // UTF-8 bytes, so (25, 5) comes to 16 + 2 + 5 + 8 = 31. Several bodies end in a surplus 0xEE:
    // bytes behind the declared fields are left unread and are no error. The number also separates
    // (35, 6), which reads two bytes and hands on nothing, from (41, 7), which reads none.
    const std::vector<cattest::MessageCase> cases = {
        {"(28, 3) reads its three fields", 28, 3, Body().u16(1).u16(2).i32(-3).u8(0xEE), {1, 2, -3}, false, 8},
        {"(25, 5) sex byte 1 is handed on eighth, after the two strings",
         25,
         5,
         Body().i32(501).i32(1).i32(60).i32(3).u8(7).u8(1).str("名").str("guid-1"),
         {501, 1, 60, 3, 7, "名", "guid-1", 1},
         false,
         31},
        {"(25, 24) exactly its three integers in wire order",
         25,
         24,
         Body().i32(-1).i32(2).i32(300).u8(0xEE),
         {-1, 2, 300},
         false,
         12},
        {"(41, 7) no arguments", 41, 7, Body().u8(1), {}, false, 0},
        {"(20, 10) 4294967295 unchanged", 20, 10, Body().u8(2).u32(4294967295u), {2, 4294967295u}, false, 5},
        {"(20, 13) six values in read order",
         20,
         13,
         Body().u8(2).i32(-5).i32(700).u8(9).i32(60).u8(0),
         {2, -5, 700, 9, 60, 0},
         false,
         15},
        {"(39, 3) byte 255 is -1", 39, 3, Body().i32(1).i32(30).u8(255), {1, 30, -1}, false, 9},
        {"(39, 11) n = 0: an empty list thirteenth", 39, 11, arenaOpponent(0, {}), arenaValues(0, Value::list({})),
         false, arenaOpponent(0, {}).size()},
        {"(39, 11) n = 2: two records in arrival order", 39, 11,
         arenaOpponent(2, Body().i32(501).i32(3).i32(502).i32(1)),
         arenaValues(2, Value::list({skill(501, 3), skill(502, 1)})), false,
         arenaOpponent(2, Body().i32(501).i32(3).i32(502).i32(1)).size()},
        {"(39, 23) no arguments whatever comes with it", 39, 23, Body().i32(5), {}, false, 0},
        {"(48, 6) int16 floor, uint32 time", 48, 6, Body().i16(-2).u32(4294967295u), {-2, 4294967295u}, false, 6},
        {"(35, 6) consumes two bytes, hands nothing", 35, 6, Body().u16(300).u8(0xEE), {}, false, 2},
        {"(172, 125) five int8, 255 is -1",
         172,
         125,
         Body().i8(1).u8(255).i8(2).i8(0).i8(1),
         {1, -1, 2, 0, 1},
         false,
         5},
        {"(172, 128) an int16 index", 172, 128, Body().i16(300).i16(2).i32(50).i32(0), {300, 2, 50, 0}, false, 12},
        {"(172, 135) int8 second, uint32 the others",
         172,
         135,
         Body().u32(4294967295u).u8(255).u32(1).u32(2).u32(3),
         {4294967295u, -1, 1, 2, 3},
         false,
         17},
        {"(183, 109) uint8, string, uint16, uint16",
         183,
         109,
         Body().u8(1).str("敌").u16(65535).u16(7),
         {1, "敌", 65535, 7},
         false,
         10},
        {"(183, 129) signed time, unsigned counts",
         183,
         129,
         Body().u8(3).i32(-1).u8(255).u8(200),
         {3, -1, 255, 200},
         false,
         7},
        {"(138, 22) three signed bytes", 138, 22, Body().u8(255).u8(2).u8(0), {-1, 2, 0}, false, 3},
        {"(154, 5) int32, string, uint8, two int32",
         154,
         5,
         Body().i32(1).str("a").u8(2).i32(3).i32(4),
         {1, "a", 2, 3, 4},
         false,
         16},
    };
    cattest::expectMessagesReachTheirHandlers(cases);
}

// The count of a list comes from the network, so it has to be checked against the bytes that are
// left before room is made for that many records. Otherwise a few bytes could ask for an enormous
// allocation.
TEST_F(SocialRows, AnArenaPairCountBeyondTheBytesLeftIsRefusedBeforeAnythingIsKept) {
    cattest::Recorder rec;
    // The registered handler keeps the address of rec, so messages may be decoded just as long as
    // rec is alive. Here that is the rest of the test body.
    rec.listen(39, 11);
    native::ScopedLogCapture log;
    // The count is 2147483647, while the tail of two int32 values is 8 bytes, enough for a single
    // pair. The fields before the count are well formed, so the count is what the decoder must
    // stumble over.
    decode(39, 11, arenaOpponent(0x7FFFFFFF, Body().i32(1).i32(2)));
    // The handler must not be called at all, not even with the eleven values that were read
    // without trouble before the count.
    EXPECT_TRUE(rec.calls.empty());
    // The failure shows as the dispatcher's banner in the log and does not leave decode as an
    // exception, which would end the test here.
    EXPECT_TRUE(log.contains(banner(39, 11))) << log.text();
    // The number of bytes left proves that the check ran right after the count was read, before
    // the one complete pair was consumed.
    EXPECT_TRUE(log.contains("exceeds the 8 bytes left")) << log.text();
}

TEST_F(SocialRows, ASectDecisionReachesItsHandlerUnreadAndAJobPostMessageIsReadForNobody) {
    // 10/10 reaches its handler with the packet unread; 10/12 reaches nobody
    // but still reads an int32 and an int8.
    std::int32_t first = 0;
    // The handler reads the integer from the packet itself, as a raw pass leaves to it. It stores
    // the result in a local by reference, and first starts at 0, so 77 can come from nowhere but
    // this call.
    PacketDispatcher::register_protocol_callback(10, 10, [&](const ProtocolArgs& a) { first = a.pack().readInt(); });
    decode(10, 10, Body().i32(77));
    // Getting exactly 77 also shows that the packet stood at its first body byte: had anything
    // been read before, the four bytes would no longer line up.
    EXPECT_EQ(first, 77);
    // decode returns the number of bytes read: 4 for the int32 and 1 for the int8. The sixth byte
    // lies behind the declared fields and stays unread, and no handler is registered for this sub
    // id here.
    EXPECT_EQ(decode(10, 12, Body().i32(1).i8(2).u8(0xEE)), 5u);
}

// A set value makes sense when writing, where it replaces the argument. The notation refuses it
// when reading, so that a row cannot suggest a check of the incoming byte.
TEST(SocialRowsNotation, AFixedValueFieldBelongsToEncodersOnly) {
    using namespace wire;
    // The module is local to the test, under system number 249, which none of the tables uses, so
    // the loaded catalogue plays no part.
    CatalogueModule m(249);
    m.enc(1, {fixed(U8, 1), U8});
    // The declaration itself goes through without an error; the refusal comes when the rows are
    // built. An exception here would end the test early.
    m.dec(1, {fixed(U8, 1)});
    // The rows to the server build although the same module holds the forbidden one, so the two
    // directions are checked apart. The line also shows the dump's notation: system, sub id,
    // direction, form with its traits, then the fields, with the set value written as uint8=1.
    EXPECT_EQ(m.build(Direction::ToServer).at(0).dumpLine(),
              "249 1 to_server fixed-fields+fixed-value-field uint8=1,uint8");
    // std::logic_error marks a mistake in the catalogue's own definition, as opposed to a bad
    // message, which is logged with a banner while the client goes on.
    EXPECT_THROW(m.build(Direction::ToClient), std::logic_error);
}

}  // namespace
