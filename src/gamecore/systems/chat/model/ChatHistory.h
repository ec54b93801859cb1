// The chat model's history: the hero's private chats written to
// "chat/chatcontent.txt" of the user's data folder (data only, atomically),
// and its serialiser: nil, booleans, numbers, quoted strings (quote,
// backslash and control characters escaped), lists and maps.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/systems/chat/model/ChatMsg.h"

class ChatHistory {
public:
    // A value of the serialiser.
    struct Value {
        enum class Kind { Nil, Bool, Number, String, List, Map };
        Kind kind = Kind::Nil;
        bool boolean = false;
        double number = 0;
        std::string text;
        std::vector<Value> list;
        std::vector<std::pair<Value, Value>> map;

        static Value of(bool b) {
            Value v;
            v.kind = Kind::Bool;
            v.boolean = b;
            return v;
        }
        static Value of(double n) {
            Value v;
            v.kind = Kind::Number;
            v.number = n;
            return v;
        }
        static Value of(std::string s) {
            Value v;
            v.kind = Kind::String;
            v.text = std::move(s);
            return v;
        }
    };

    // The file the history goes to.
    static std::string historyPath();
    static std::string pack(const Value& value);
    // Writes the private chats of the hero; false (nothing written) when
    // there are none and a history file is already there.
    static bool write(std::int64_t heroId, const std::map<std::int64_t, std::vector<ChatMsgPtr>>& secretTable);
};
