/*
 * Gives each attribute record its table of rows, pairing a field's name and wire type with the
 * member that holds it.
 */
#include "gamecore/struct/AttriStructs.h"

void AdditionAttrisStruct::init_struct_config() {
    _struct_config = {
        bind(row("attr_type", SDT_UNSIGNED_CHAR), &AdditionAttrisStruct::attr_type),
        bind(row("attr_percent", SDT_UNSIGNED_SHORT), &AdditionAttrisStruct::attr_percent),
        bind(row("attr_value", SDT_UNSIGNED_INT), &AdditionAttrisStruct::attr_value),
    };
}

// attr_value is signed here, unlike in the added attribute, so it can be negative.
void ComAttriStruct::init_struct_config() {
    _struct_config = {
        bind(row("attr_type", SDT_UNSIGNED_CHAR), &ComAttriStruct::attr_type),
        bind(row("attr_value", SDT_INT), &ComAttriStruct::attr_value),
    };
}
