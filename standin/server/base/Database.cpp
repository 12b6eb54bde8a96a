/*
 * Wraps one SQLite connection, on which each statement is prepared once and then reused. A query
 * borrows the prepared statement, binds its values, copies out all rows and resets it, also when
 * something throws. Every SQLite result goes through check(), which separates trouble with the
 * file from an error in a statement. Transactions are savepoints on the same connection, so one
 * can be opened inside another, and the inner one must end first.
 */
#include "server/base/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <stdexcept>

namespace standin {
namespace {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

using Statement = std::unique_ptr<sqlite3_stmt, ReleaseWith<sqlite3_finalize>>;
using RunningStatement = std::unique_ptr<sqlite3_stmt, ReleaseWith<sqlite3_reset>>;

int bindParameter(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (!value.isText()) return sqlite3_bind_int64(statement, index, value.asInt64());
    const std::string text = value.asText();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the local text is
    // gone on return.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

SqlValue readCell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    // NULL and floating-point cells go this way too: NULL becomes 0 and 2.7 becomes 2.
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) return sqlite3_column_int64(statement, column);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // SQLite's bytes last only until the next step or reset, so the cell must hold a copy.
    return std::string_view(bytes, sqlite3_column_bytes(statement, column));
}

}  // namespace

struct Database::Connection {
    // Stepping through a statement ends with SQLITE_DONE rather than SQLITE_OK, hence the
    // parameter.
    void check(int result, std::string_view doing, int expected = SQLITE_OK) const {
        if (result == expected) return;
        if (result == SQLITE_BUSY) throw std::runtime_error("another server is using the data directory");
        if (auto problem = fileProblem(result)) throw *problem;
        throw std::runtime_error(fmt::format("{} ({})", sqlite3_errmsg(handle.get()), doing));
    }

    /// What a failure of the file itself means to whoever runs the server, and what to do about it. SQLite
    /// leaves a damaged file as it is.
    std::optional<StorageError> fileProblem(int result) const {
        using Kind = StorageError::Kind;
        const std::string said = sqlite3_errmsg(handle.get());
        const std::string folder = file.parent_path().string();
        const int error = sqlite3_system_errno(handle.get());
        // A quota or a limit on the size of files leaves no more space either.
        if (error == ENOSPC || error == EDQUOT || error == EFBIG) result = SQLITE_FULL;
        // The low byte is the primary code: SQLITE_IOERR_WRITE is 778, which becomes 10,
        // SQLITE_IOERR.
        switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StorageError(
                Kind::Damaged,
                fmt::format(
                    "the server's database {} is damaged ({}), and nothing was written to it: put back "
                    "a copy of the folder {}, or move that folder away to start afresh, without the "
                    "accounts it held",
                    file.string(), said, folder));
        case SQLITE_FULL:
            return StorageError(Kind::Full,
                                fmt::format("the disk that holds the server's database {} is full: "
                                            "free some space and start again",
                                            file.string()));
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return StorageError(
                Kind::Unusable,
                fmt::format("the server's database {} cannot be read or written ({}): check the "
                            "folder {} and the disk that holds it, and start again",
                            file.string(), said, folder));
        // Not a matter of the file, so check() throws an ordinary error with SQLite's message and
        // the statement.
        default: return std::nullopt;
        }
    }

    // The cache is keyed by the SQL text and is not emptied while the connection lives. Pass
    // values as parameters, since a text with values written into it would add an entry for each
    // of them.
    sqlite3_stmt* prepared(std::string_view sql) {
        if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
              sql);
        statements.emplace(sql, Statement(statement));
        return statement;
    }

    std::filesystem::path file;
    std::unique_ptr<sqlite3, ReleaseWith<sqlite3_close>> handle;
    // Must stay below the handle: members are destroyed in reverse order, and sqlite3_close()
    // refuses to close a connection that still has statements. The transparent comparison finds a
    // string_view without building a string.
    std::map<std::string, Statement, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file, bool durable)
    : connection_(std::make_unique<Connection>()) {
    connection_->file = file;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // A failed open can still yield a handle, which carries the error message and has to be
    // closed, so it is owned before the check.
    connection_->handle.reset(handle);
    connection_->check(result, file.string());
    // Exclusive locking is set before WAL is entered, which lets SQLite keep the WAL index in its
    // own memory instead of a shared file.
    script(fmt::format("PRAGMA synchronous = {}; PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL",
                       durable ? "NORMAL" : "OFF"));
}

Database::~Database() = default;

void Database::script(const std::string& sql) {
    connection_->check(sqlite3_exec(connection_->handle.get(), sql.c_str(), nullptr, nullptr, nullptr), sql);
}

std::vector<Row> Database::queryWith(std::string_view sql, std::span<const SqlValue> parameters) {
    const RunningStatement running(connection_->prepared(sql));
    sqlite3_stmt* statement = running.get();
    // Bindings outlive a reset, so a missing parameter would silently take its value from the
    // previous run.
    if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters)) {
        throw std::logic_error(fmt::format("wrong number of parameters ({})", sql));
    }
    // SQLite numbers parameters from 1, so the index is raised before each use.
    int index = 0;
    for (const SqlValue& value : parameters)
        connection_->check(bindParameter(statement, ++index, value), sql);

    std::vector<Row> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(readCell(statement, i));
    }
    // The loop also stops on an error; this throws then, and the rows read so far are dropped.
    connection_->check(result, sql, SQLITE_DONE);
    return rows;
}

// SQLite keeps the count of the latest INSERT, UPDATE or DELETE, so the number means something
// only right after one of these.
int Database::changedRows() const {
    return sqlite3_changes(connection_->handle.get());
}

int Database::lastRowId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection_->handle.get()));
}

Transaction::Transaction(Database& db) : db_(db) {
    // The name can repeat, because ROLLBACK TO and RELEASE act on the innermost savepoint that has
    // it. Releasing the outermost one is what commits to the file.
    db_.execute("SAVEPOINT step");
}

Transaction::~Transaction() {
    if (committed_) return;
    try {
        db_.execute("ROLLBACK TO step");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        db_.execute("RELEASE step");
    } catch (const std::runtime_error&) {  // after some errors, a full disk for one, SQLite has rolled back
                                           // already
    }
}

void Transaction::commit() {
    db_.execute("RELEASE step");
    // Set only after the release has worked: if that throws, the destructor still rolls back.
    committed_ = true;
}

}  // namespace standin
