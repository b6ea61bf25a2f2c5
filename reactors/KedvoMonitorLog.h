// Every monitor line also kept as a record: when, which monitor, which notification, the
// object it concerns (handle and class) and its database. Records are kept for the "Monitor
// Log" dialog and, when the host was started with `--monitor-log FILE`, written to that file
// as JSON lines as they come.
#pragma once

#include <fstream>
#include <string>
#include <vector>

class PxDbDatabase;
class PxDbObject;

struct KedvoMonitorRecord {
    std::string time;         // "16:02:11.042"
    std::string monitor;      // the line's tag: "DB REACTOR", "EDITOR"...
    std::string notification; // the body's label: "objectAppended"
    std::string handle;       // of the object the notification concerns, or empty
    std::string className;    // of that object, or empty
    std::string database;     // the database's address, or empty
    std::string line;         // the line as printed, without its line break
};

class KedvoMonitorLog {
public:
    static KedvoMonitorLog& instance();

    // Opens the file the host names for the log, if any; the records from now on go there.
    void openSessionFile();

    // The object (and so its database) or the database the line being built concerns.
    void noteObject(const PxDbObject* object);
    void noteDatabase(const PxDbDatabase* database);
    // Records a printed line; its monitor and notification are read from tag and body.
    void add(const char* tag, const char* body, const char* line);

    const std::vector<KedvoMonitorRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); }

    // One record as a JSON object on one line.
    static std::string jsonLine(const KedvoMonitorRecord& record);
    // Writes the records as JSON lines; false when the file cannot be written.
    static bool save(const char* path, const std::vector<const KedvoMonitorRecord*>& records);

private:
    std::vector<KedvoMonitorRecord> m_records;
    std::string m_handle;
    std::string m_className;
    std::string m_database;
    std::ofstream m_file;
};
