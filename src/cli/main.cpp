#include <iostream>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::cout << "mv8273-cli " MV_VERSION_STRING "\n";
    return 0;
}
