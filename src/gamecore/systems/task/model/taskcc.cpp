/*
 * Turns the server's quest messages into calls on TaskModel and keeps no state of its own. Short
 * messages are read by argument index in small lambdas, while lists and records are taken from the
 * raw packet, where the reads must follow the order of the fields. Quest lists are built
 * completely before the model gets them, so a read that fails midway leaves the model's list as it
 * was. Beyond the model, the award message opens a window, and one request goes out to the server.
 */
#include "gamecore/systems/task/model/taskcc.h"

#include <limits>
#include <vector>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/TaskWeeklyAward.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "taskcc:";
// Sizes in bytes of the fields on the wire. They serve as the least size of an entry when a count
// is checked: a count of 3 quest ids needs 6 bytes left.
constexpr std::size_t kU16 = 2;
constexpr std::size_t kI32 = 4;

TaskModel& model() {
    return TaskModel::instance();
}

// The quest ids of (6, 5) and (6, 9): a uint16 count, then the ids; the main
// quests go to the front as they are read. A short message or a count that
// lies fails the message (the packet's read error, which the dispatcher
// reports) before anything is kept.
std::vector<TaskModel::Task> readCanTake(native::NetPacket& packet) {
    const std::size_t count = packet.readCount<std::uint16_t>(kU16);
    std::vector<TaskModel::Task> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int taskId = packet.readWord();
        auto item = TaskModel::makeItem(taskId);
        if (TaskConfig::isMainTask(taskId)) {
            // Inserting at the front turns the order of the main quests round: ids 7, 3, 9 with 7
            // and 9 as main quests end up as 9, 7, 3. The others keep their order.
            list.insert(list.begin(), std::move(item));
        } else {
            list.push_back(std::move(item));
        }
    }
    return list;
}

std::optional<int> questId(const ProtocolArgs& args, std::size_t index) {
    const std::int64_t id = args.asInt64(index);
    // The id arrives in 64 bits and is checked before it is narrowed; 2147483648 would not fit an
    // int and gives no id, which the caller must test for.
    if (id < 0 || id > std::numeric_limits<int>::max()) {
        Log::logError(kOwner, "quest id", id, "out of range; dropped");
        return std::nullopt;
    }
    return static_cast<int>(id);
}

}  // namespace

void taskcc::onAcceptedList(const ProtocolArgs& args) {
    auto& packet = args.pack();
    // Each quest takes at least its id and its value count.
    const std::size_t count = packet.readCount<std::uint16_t>(2 * kU16);
    std::vector<TaskModel::Task> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int taskId = packet.readWord();
        // The second count belongs to this quest alone and is checked against what is left at 4
        // bytes a value. A list of one quest with progress 3 and 0 takes 14 bytes: 2 for the
        // list's count, 2 for the id, 2 for this count and 8 for the values.
        const std::size_t n = packet.readCount<std::uint16_t>(kI32);
        std::vector<std::int32_t> progress;
        progress.reserve(n);
        for (std::size_t k = 0; k < n; ++k) progress.push_back(packet.readInt());
        auto item = TaskModel::makeItem(taskId, std::move(progress));
        if (TaskConfig::isMainTask(taskId)) {
            list.insert(list.begin(), std::move(item));
        } else {
            list.push_back(std::move(item));
        }
    }
    // The model is reached only after the last read, so a list cut short is never stored in part.
    model().setAcceptedTasks(std::move(list));
}

void taskcc::onCanTakeList(const ProtocolArgs& args) {
    model().setCanTakeTasks(readCanTake(args.pack()));
}

void taskcc::onCanTakeAdded(const ProtocolArgs& args) {
    model().addCanTakeTask(readCanTake(args.pack()));
}

void taskcc::onWaitingQuests(const ProtocolArgs& args) {
    auto& packet = args.pack();
    // The count is a single byte here, unlike the other lists, so a message names at most 255
    // quests.
    const std::size_t count = packet.readCount<std::uint8_t>(kU16);
    for (std::size_t i = 0; i < count; ++i) {
        // The id is read before its kind is known, which keeps the packet in step; a quest of
        // neither kind is passed over. Each match goes to the model straight away, not as a list.
        const int taskId = packet.readWord();
        if (TaskConfig::isMainTask(taskId)) {
            model().setDisableTask(TaskModel::makeItem(taskId));
        } else if (TaskConfig::isFeiShengTask(taskId)) {
            model().setZhuanShengDisableTask(TaskModel::makeItem(taskId));
        }
    }
}

void taskcc::onDailyRecord(const ProtocolArgs& args) {
    auto& packet = args.pack();
    // Three ints and two bytes make 14 bytes, so a message of 13 is dropped before the first read.
    // Extra bytes at the end are tolerated.
    if (packet.remaining() < 3 * kI32 + 2) {
        Log::logError(kOwner, "(146,1) is short:", packet.remaining(), "bytes; dropped");
        return;
    }
    TaskModel::DailyRecord record;
    record.totalCount = packet.readInt();
    // The count is stored one lower than it was sent: 3 becomes 2, and 0 becomes -1. The weekly
    // record below stores its count as sent.
    record.finishCount = packet.readInt() - 1;
    record.taskId = packet.readInt();
    record.taskStage = packet.readByte();
    record.hasAward = packet.readByte();
    model().setDailyTask(record);
}

void taskcc::onWeeklyRecord(const ProtocolArgs& args) {
    auto& packet = args.pack();
    // The weekly record has no award byte, so 13 bytes are enough.
    if (packet.remaining() < 3 * kI32 + 1) {
        Log::logError(kOwner, "(146,7) is short:", packet.remaining(), "bytes; dropped");
        return;
    }
    TaskModel::WeeklyRecord record;
    record.totalCount = packet.readInt();
    record.finishCount = packet.readInt();
    record.taskId = packet.readInt();
    record.taskStage = packet.readByte();
    model().setWeeklyTask(record);
}

void taskcc::onWeeklyAward(const ProtocolArgs& args) {
    auto& packet = args.pack();
    if (packet.remaining() < kI32) {
        Log::logError(kOwner, "(146,8) is short; dropped");
        return;
    }
    const std::int32_t index = packet.readInt();
    // The index is stored before the window opens, so that it is in the model by the time the
    // window is built; the window also gets it as its argument.
    model().setWeeklyAwardIndex(index);
    UIManager::instance().showWindow(TaskWeeklyAward::kWindowName, static_cast<int>(index));
}

void taskcc::onCollectState(const ProtocolArgs& args) {
    // Player handle, x and y are read and not used, except that a state
    // naming another player known in the scene is not the hero's collect.
    const std::uint64_t handle = args.asUInt64(0);
    if (handle != 0) {
        auto& entities = EntityManager::instance();
        const auto hero = entities.get_player_avatar_handle();
        const auto h = static_cast<std::int64_t>(handle);
        // A handle of 0, or one the scene does not know, lets the state through. While the hero's
        // own handle is unknown, a state naming a player in the scene is dropped, since it cannot
        // be matched to the hero.
        if (auto other = entities.get_entity(h); other && EntityManager::isPlayer(other.get()) && (!hero || *hero != h)) {
            Log::logWarn(kOwner, "(26,24) collect state of another player", h, "; dropped");
            return;
        }
    }
    model().collectResponse(args.asInt(3), args.asInt(4), args.asInt(5));
}

void taskcc::reqFinishWeeklyTask(int taskId) {
    PacketDispatcher::send_protocol(146, 9, {Value(taskId)});
}

void taskcc::registerTaskProtocol() {
    using PD = PacketDispatcher;
    // The handlers look the model up when a message arrives, so registering does not touch it.
    // Indexes passed to args count the message's fields from 0.
    PD::register_protocol_callback(6, 1, onAcceptedList);
    PD::register_protocol_callback(6, 2, [](const ProtocolArgs& args) {
        const int taskId = args.asInt(0);
        const TaskRecord* record = TaskConfig::getConfigById(taskId);
        // The message carries the quest id alone, so progress starts with one zero for each
        // target: two targets give {0, 0}. A quest without a record gets an empty list.
        model().addAcceptedTask(
            TaskModel::makeItem(taskId, std::vector<std::int32_t>(record ? record->target.size() : 0, 0)));
    });
    PD::register_protocol_callback(6, 3, [](const ProtocolArgs& args) { model().finishTask(args.asInt(0)); });
    PD::register_protocol_callback(6, 4, [](const ProtocolArgs& args) {
        // The second field is a result code: the quest is removed only on 0, and other codes leave
        // the model unchanged.
        if (args.asInt(1) == 0) model().onQuitTask(args.asInt(0));
    });
    PD::register_protocol_callback(6, 5, onCanTakeList);
    PD::register_protocol_callback(6, 8, [](const ProtocolArgs& args) {
        model().setTaskProgress(args.asInt(0), args.asInt(1), static_cast<std::int32_t>(args.asInt64(2)));
    });
    PD::register_protocol_callback(6, 9, onCanTakeAdded);
    PD::register_protocol_callback(6, 10, [](const ProtocolArgs& args) {
        const int taskId = args.asInt(0);
        // An id of 0 means there is no guild quest, so the stored one is deleted. The quest window
        // is refreshed in both cases, after the model has changed.
        if (taskId == 0) {
            model().deleteGuildTask();
            model().updateTaskWin();
        } else {
            model().setGuildTask(TaskModel::makeItem(taskId));
            // The HUD's quest list shows the offer.
            model().updateTaskWin();
        }
    });
    PD::register_protocol_callback(6, 11, [](const ProtocolArgs& args) { model().removeCanTakeTask(args.asInt(0)); });
    PD::register_protocol_callback(6, 13, onWaitingQuests);
    PD::register_protocol_callback(0, 11, [](const ProtocolArgs& args) {
        // The fourth field is read as a quest id only when the first and the third are both 1; an
        // id out of range is logged and goes no further.
        if (args.asInt(0) != 1 || args.asInt(2) != 1) return;
        if (auto taskId = questId(args, 3)) model().doTakenTask(*taskId);
    });
    PD::register_protocol_callback(26, 24, onCollectState);
    PD::register_protocol_callback(146, 1, onDailyRecord);
    PD::register_protocol_callback(146, 7, onWeeklyRecord);
    PD::register_protocol_callback(146, 8, onWeeklyAward);
}
