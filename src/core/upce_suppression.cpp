#include "core/upce_suppression.h"

#include "core/family_pattern.h"

namespace kt {

namespace {

bool zeros(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::optional<Text> upcAToUpcE(std::string_view upcA)
{
    if (upcA.size() != 11 || upcA.find_first_not_of("0123456789") != std::string_view::npos
        || (upcA[0] != '0' && upcA[0] != '1'))
        return {};
    const Text system(upcA.substr(0, 1));
    const std::string_view maker = upcA.substr(1, 5);
    const std::string_view item = upcA.substr(6, 5);
    // The cases are tried in this order: a number that fits an earlier one never takes a
    // later one, which would keep fewer of its digits.
    if (maker[2] <= '2' && zeros(maker.substr(3)) && zeros(item.substr(0, 2)))
        return system + Text(maker.substr(0, 2)) + Text(item.substr(2)) + maker[2];
    if (zeros(maker.substr(3)) && zeros(item.substr(0, 3)))
        return system + Text(maker.substr(0, 3)) + Text(item.substr(3)) + '3';
    if (zeros(maker.substr(4)) && zeros(item.substr(0, 4)))
        return system + Text(maker.substr(0, 4)) + item[4] + '4';
    if (zeros(item.substr(0, 4)) && item[4] >= '5')
        return system + Text(maker) + item[4];
    return {};
}

std::optional<Text> suppressedUpcE(std::string_view body)
{
    return upcAToUpcE(upcEToUpcA(body));
}

bool isSuppressedUpcE(std::string_view body)
{
    return suppressedUpcE(body) == body;
}

}  // namespace kt
