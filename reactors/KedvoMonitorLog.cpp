#include "reactors/KedvoMonitorLog.h"

#include "PxApSessionLog.h"
#include "PxDbObject.h"
#include "PxRxClass.h"
#include "util/KedvoJson.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string timeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(millis));
    return text;
}

std::string address(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

// The monitor a tag names: "<DB REACTOR: 0x...>" is the monitor "DB REACTOR".
std::string monitorOf(const char* tag) {
    std::string text = tag != nullptr ? tag : "";
    if (!text.empty() && text.front() == '<') {
        text.erase(0, 1);
        if (const auto colon = text.find(':'); colon != std::string::npos)
            text.resize(colon);
    }
    return trimmed(text);
}

// The notification a body names: its label before the first colon (or the whole body).
std::string notificationOf(const char* body) {
    std::string text = body != nullptr ? body : "";
    if (const auto colon = text.find(':'); colon != std::string::npos)
        text.resize(colon);
    if (const auto comma = text.find(','); comma != std::string::npos)
        text.resize(comma);
    return trimmed(text);
}

} // namespace

KedvoMonitorLog& KedvoMonitorLog::instance() {
    static KedvoMonitorLog log;
    return log;
}

void KedvoMonitorLog::openSessionFile() {
    const char* path = pxapSessionLogFile("monitor");
    if (path == nullptr || m_file.is_open())
        return;
    m_file.open(path, std::ios::out | std::ios::trunc);
}

void KedvoMonitorLog::noteObject(const PxDbObject* object) {
    if (object == nullptr)
        return;
    char handle[64] = "";
    object->handle().getIntoAsciiBuffer(handle, sizeof handle);
    m_handle = object->objectId().isNull() ? "" : handle;
    m_className = object->isA() != nullptr ? object->isA()->name() : "";
    if (object->database() != nullptr)
        m_database = address(object->database());
}

void KedvoMonitorLog::noteDatabase(const PxDbDatabase* database) {
    if (database != nullptr)
        m_database = address(database);
}

void KedvoMonitorLog::add(const char* tag, const char* body, const char* line) {
    std::string text = line != nullptr ? line : "";
    if (!text.empty() && text.front() == '\n')
        text.erase(0, 1);
    KedvoMonitorRecord record{timeOfDay(), monitorOf(tag), notificationOf(body), m_handle,
                              m_className, m_database,     trimmed(text)};
    m_handle.clear();
    m_className.clear();
    m_database.clear();
    if (m_file.is_open())
        m_file << jsonLine(record) << '\n' << std::flush;
    m_records.push_back(std::move(record));
}

std::string KedvoMonitorLog::jsonLine(const KedvoMonitorRecord& record) {
    return "{\"time\":" + KedvoJson::quoted(record.time) +
           ",\"monitor\":" + KedvoJson::quoted(record.monitor) +
           ",\"notification\":" + KedvoJson::quoted(record.notification) +
           ",\"handle\":" + KedvoJson::quoted(record.handle) +
           ",\"class\":" + KedvoJson::quoted(record.className) +
           ",\"database\":" + KedvoJson::quoted(record.database) +
           ",\"line\":" + KedvoJson::quoted(record.line) + "}";
}

bool KedvoMonitorLog::save(const char* path,
                           const std::vector<const KedvoMonitorRecord*>& records) {
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file)
        return false;
    for (const KedvoMonitorRecord* record : records)
        file << jsonLine(*record) << '\n';
    file.flush();
    return static_cast<bool>(file);
}
