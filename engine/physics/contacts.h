#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/physics/proxy_grid.h"

namespace fb {

/// Remembers who is inside which trigger and which solids touch, and tells the listeners what a step changed of that.
class Contacts {
public:
    explicit Contacts(const ProxyGrid& grid) : _grid(grid) {}

    /// Finds the trigger contacts that a changed collider has begun or ended.
    void UpdateTriggers(Proxy& proxy);
    /// Notes that two solids touch in this step. For the ground, `other` is null.
    void Touch(Proxy& proxy, Proxy* other);
    /// Ends the collider's contacts without a message.
    void Forget(Proxy& proxy);

    /// Exits, then enters, then collisions; each of them by the ids of the pair.
    void SendMessages();

private:
    enum class News { Exit, Enter, Collision };

    /// One side of a message. A listener may switch it off, or destroy it, before the message has its turn.
    struct Party {
        explicit Party(Proxy* proxy);
        bool IsStillThere() const;

        Handle<Collider> collider;
        const Proxy* proxy;
        std::uint64_t id;
    };
    struct Message {
        News news;
        Party older;
        Party newer;
    };

    void Post(News news, ProxyPair pair);
    static void Deliver(News news, const Party& to, const Party& about);

    const ProxyGrid& _grid;
    /// Stands for the ground in a pair. Its id is 0.
    Proxy _ground;
    std::vector<ProxyPair> _touches;
    std::vector<ProxyPair> _formerTouches;
    std::vector<Message> _messages;
    std::vector<Proxy*> _found;
};

}  // namespace fb
