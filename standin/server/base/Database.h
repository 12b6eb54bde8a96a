/// SQLite, with bound parameters and transactions that nest. A failing statement throws, a StorageError
/// when the fault is the file's.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

/// A parameter or a cell. NULL reads as 0 or empty. A text may hold any bytes.
class SqlValue {
public:
    SqlValue(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    SqlValue(std::string text) : value_(std::move(text)) {}
    SqlValue(std::string_view text) : value_(std::string(text)) {}
    SqlValue(const char* text) : value_(std::string(text)) {}

    bool isText() const { return std::holds_alternative<std::string>(value_); }
    std::int64_t asInt64() const { return isText() ? 0 : std::get<std::int64_t>(value_); }
    int asInt() const { return static_cast<int>(asInt64()); }
    std::string asText() const { return isText() ? std::get<std::string>(value_) : std::string(); }

private:
    std::variant<std::int64_t, std::string> value_;
};

/// The database's file cannot be used: what whoever runs the server must see to.
class StorageError : public std::runtime_error {
public:
    enum class Kind {
        Full,      ///< the disk that holds it has no space left
        Unusable,  ///< it cannot be read or written
        Damaged,
    };

    StorageError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

/// The cells in the order of the SELECT.
using Row = std::vector<SqlValue>;

class Database {
public:
    /// Locks the file. What is committed survives a kill; if `durable`, a power cut cannot damage it either.
    Database(const std::filesystem::path& file, bool durable);
    ~Database();

    /// Statements without parameters, such as CREATE TABLE IF NOT EXISTS.
    void script(const std::string& sql);

    std::vector<Row> queryWith(std::string_view sql, std::span<const SqlValue> parameters);

    template <class... Args>
    std::vector<Row> query(std::string_view sql, const Args&... parameters) {
        return queryWith(sql, Row{SqlValue(parameters)...});
    }
    template <class... Args>
    std::optional<Row> first(std::string_view sql, const Args&... parameters) {
        std::vector<Row> rows = query(sql, parameters...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }
    /// The first cell of the first row; 0 when there is none.
    template <class... Args>
    std::int64_t number(std::string_view sql, const Args&... parameters) {
        const std::optional<Row> row = first(sql, parameters...);
        return row ? row->front().asInt64() : 0;
    }
    /// Returns how many rows changed.
    template <class... Args>
    int execute(std::string_view sql, const Args&... parameters) {
        query(sql, parameters...);
        return changedRows();
    }
    /// Returns the id of the new row.
    template <class... Args>
    int insert(std::string_view sql, const Args&... parameters) {
        query(sql, parameters...);
        return lastRowId();
    }

private:
    int changedRows() const;
    int lastRowId() const;

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

/// Undoes what was done during its life, unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    bool committed_ = false;
};

}  // namespace standin
