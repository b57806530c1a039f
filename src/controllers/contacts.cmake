# The address book's people as friends.
target_link_libraries(quorvel_controllers PUBLIC quorvel_device)
