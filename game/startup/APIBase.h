#pragma once
// One REST request: its endpoint name and its ordered form of text fields. A request kind overrides
// protocol and InitPostData; it is built by APIBase::New, which runs the kind's InitPostData once the
// whole object (and the values its constructor took) exists, so each fixed field is appended once, in
// order. Callers append the variable fields afterwards and send through APIServerManager.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class APIBase {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    virtual ~APIBase() = default;

    // Builds a request kind and appends its fixed fields.
    template <class T, class... Args>
    static std::unique_ptr<T> New(Args&&... args) {
        std::unique_ptr<T> request(new T(std::forward<Args>(args)...));
        request->InitPostData();
        return request;
    }

    // The endpoint name; the base has none.
    virtual std::string protocol() const { return {}; }
    std::string _protocol() const { return protocol(); }

    virtual void InitPostData() {}
    virtual void AddUserInfoParams() {}
    virtual void AddField(std::string name, std::string value) {
        data_.emplace_back(std::move(name), std::move(value));
    }
    void AddField(std::string name, int value) { AddField(std::move(name), std::to_string(value)); }
    const Form& GetPostData() const { return data_; }
    Form& GetPostData() { return data_; }

protected:
    APIBase() = default;
    // The login-field patterns most kinds start with: "user_id", "username", "login_type"; or the id alone.
    void AddLoginFieldsU3();
    void AddLoginFieldsU1();

private:
    Form data_;
};

}  // namespace game
