// replaced as the protocol is written
