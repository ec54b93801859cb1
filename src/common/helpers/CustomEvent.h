// The one table of the client's custom event names. Feature models announce
// these through CustomEventHelper; any number of models and windows listen.
// The data an event carries is the event's user data (std::any), read with
// `event->getUserDataAs<T>()`; each entry says what it carries.
#pragma once

#include <string_view>

struct CustomEvent {
    // The hero's properties changed: a map from property name to new value
    // (a Value::Map), holding only the properties of the one message that
    // caused it.
    static constexpr std::string_view HeroPropChange = "hero_prop_change";
    // A bag entry was added, removed or changed in count: its item id; 0 once
    // the whole bag list has been received.
    static constexpr std::string_view ItemChangeEvent = "_item_change_event";
    // A scene finished loading (or a teleport landed); no data.
    static constexpr std::string_view EnterSceneFinish = "enter_scene_finish";
    // The scene manager has just entered a new scene; no data.
    static constexpr std::string_view EnterSceneBegin = "enter_scene_begin";
    // The server took an entity out of the scene (it is still in the
    // registry while the event runs): the entity, as `const Entity*`.
    static constexpr std::string_view EntityLeftScene = "entity_left_scene";
    // The number shown in the number-input window changed: that number.
    static constexpr std::string_view InputNumEvent = "input_num_event";
    // The mall handled a purchase reply; no data.
    static constexpr std::string_view BuyItemNotice = "_buyItemNotice";
    // A reconnect succeeded and its refresh requests went out; no data.
    static constexpr std::string_view _reconnectFinish = "_reconnectFinish";
    // The game model finished its work after the hero was created; no data.
    static constexpr std::string_view PlayerCreateFinish = "PlayerCreateFinish";
    // An operational activity opened: a record whose field `id` is the activity id.
    static constexpr std::string_view ActivityOpen = "ActivityOpen";
    // An operational activity closed: the bare activity id.
    static constexpr std::string_view ActivityClose = "ActivityClose";
    // Events of the native platform-SDK bridge; read the data with
    // engineEventHelper::eventCustomUserDataAsTable ("event", "result", ...).
    static constexpr std::string_view LoginEvent = "_Login_Event_";
    // Events of the native voice bridge; read like LoginEvent ("event" selects the handler).
    static constexpr std::string_view VoiceEvent = "_Voice_Event_";

    // Not event names: the two extra event codes of the page-view widget,
    // MoveBegin 0.1 s after a scroll begins and Moving every 0.1 s during it.
    struct PageView {
        static constexpr int Moving = 1;
        static constexpr int MoveBegin = 2;
    };
};
