#pragma once
// Least form of a REST request: its endpoint name and its ordered form of text fields. The server
// client (start-up, server account and downloads) replaces it with the full request base.
#include <string>
#include <utility>
#include <vector>

namespace game {

class APIBase {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    virtual ~APIBase() = default;

    // The endpoint name; the base has none.
    virtual std::string protocol() const { return {}; }
    std::string _protocol() const { return protocol(); }

    void AddField(std::string name, std::string value) { data_.emplace_back(std::move(name), std::move(value)); }
    const Form& GetPostData() const { return data_; }
    Form& GetPostData() { return data_; }

private:
    Form data_;
};

}  // namespace game
