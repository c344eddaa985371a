#pragma once
// The members every reply kind of the teams and mail endpoints declares: its name and the factory the
// endpoint dispatcher calls.
#include <memory>
#include <string_view>

#define CORVENNA_SOCIAL_REPLY(Name)                              \
    const char* TypeName() const override { return #Name; }      \
    static std::unique_ptr<Name> _Parse(std::string_view json) { \
        auto result = std::make_unique<Name>();                  \
        result->Parse(json);                                     \
        return result;                                           \
    }
