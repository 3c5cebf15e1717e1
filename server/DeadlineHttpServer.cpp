/*
 * Serves one request on a socket through a DeadlineStream, then shuts the socket down, closes it
 * and returns what process_request reported.
 */
#include "server/DeadlineHttpServer.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include "server/DeadlineStream.hpp"

namespace server {

bool DeadlineHttpServer::process_and_close_socket(socket_t sock) {
    bool answered;
    {
        DeadlineStream stream(sock, clock_, requestSeconds_, answerSeconds_);
        bool closed = false;
        // Passing true tells the library to close after this answer. The ranges are cleared before
        // the request is handled, so the body goes out whole.
        answered = process_request(stream, true, closed,
                                   [](httplib::Request& req) { req.ranges.clear(); });
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return answered;
}

}  // namespace server
